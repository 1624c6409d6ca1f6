#pragma once

#include "core/bridges/MobileNotificationVO.h"
#include "runtime/base/Callback.h"

namespace vq {

/// Push notifications. Android has none.
class IMobileNotifications : public Object {
public:
    virtual bool init() = 0;
    virtual void addNotificationListener(const Handler<const MobileNotificationVO&>& listener) = 0;
};

} // namespace vq
