#include "core/bridges/MobileNotificationVO.h"

#include "core/Logger.h"
#include "runtime/base/Json.h"

namespace vq {

void MobileNotificationVO::setPayloadStr(const std::string& json) {
    m_payloadStr = json;
    if (const auto parsed = parseJson(json))
        payload = *parsed;
    else
        Logger::error("Invalid JSON in a notification's payload");
}

} // namespace vq
