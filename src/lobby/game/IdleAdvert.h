#pragma once

#include "runtime/base/Object.h"

namespace vq {

class ActivityEvent;

/// The one advert of a login, shown after three minutes in which the player did nothing.
class IdleAdvert : public Object {
public:
    /// Does nothing while it is armed, or once the advert has been shown.
    void arm();
    void disarm();

private:
    void showJSAdv(ActivityEvent& event);

    bool m_wasShown = false;
};

} // namespace vq
