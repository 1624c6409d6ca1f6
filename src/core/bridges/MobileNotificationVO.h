#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// One push notification.
class MobileNotificationVO {
public:
    std::string title;
    std::string type;
    Value payload;
    int badgeValue = 0;

    const std::string& payloadStr() const { return m_payloadStr; }
    /// Also parses the text into `payload`, which stays as it was when the text is no JSON.
    void setPayloadStr(const std::string& json);

private:
    std::string m_payloadStr;
};

} // namespace vq
