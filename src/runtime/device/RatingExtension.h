#pragma once

#include "runtime/base/EventDispatcher.h"

namespace vq {

struct RatingPrompt {
    std::string otherPlatformAppId;
    std::string title;
    std::string message;
    std::string rateLabel;
    std::string laterLabel;
    std::string neverLabel;
    /// The prompt shows by itself once all three are reached.
    int launchesNeeded = 0;
    int eventsNeeded = 0;
    int daysNeeded = 0;
    /// How long it keeps quiet after "later".
    int daysBetweenPrompts = 0;
};

/// The device's rate-this-app prompt. Its notices are plain events.
class RatingExtension : public EventDispatcher {
public:
    static constexpr const char* RATE_SELECTED = "rateSelected";
    static constexpr const char* LATER_SELECTED = "laterSelected";
    static constexpr const char* NEVER_SELECTED = "neverSelected";
    static constexpr const char* NETWORK_UNAVAILABLE = "networkUnavailable";
    static constexpr const char* PROMPT_SHOWN = "promptShown";

    virtual bool isSupported() const { return false; }
    virtual void create(const RatingPrompt&) {}
    virtual void countLaunch() {}
    virtual void countEvent() {}
    virtual void showPrompt(const std::string& /*title*/, const std::string& /*message*/) {}
    virtual void resetCounts() {}
};

} // namespace vq
