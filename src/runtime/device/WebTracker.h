#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vq {

/// The web-analytics tracker.
class WebTracker : public Object {
public:
    struct Settings {
        std::string propertyId;
        /// The tracker sends its hits itself instead of through a hosting page.
        bool isStandAlone = true;
        bool isDebug = false;
    };

    virtual void open(const Settings&) {}
    virtual void setDomainName(const std::string&) {}
    virtual void trackEvent(const std::string& /*category*/, const std::string& /*action*/,
                            const std::string& /*label*/, double /*value*/) {}
};

} // namespace vq
