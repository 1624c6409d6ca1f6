/*
 * Drives the device's rating prompt, whose counts are held by the extension and not here. The
 * constructor hands over the texts and conditions and attaches a log line to five of the
 * extension's notices; the other calls count, show or reset. Each public call begins with
 * `checkSupported` and goes no further without support.
 */
#include "core/bridges/RatingAndroid.h"

#include "core/Logger.h"
#include "runtime/device/DeviceServices.h"

namespace vq {

namespace {

constexpr const char* TITLE = "Rate This App";

RatingExtension& extension() {
    return *deviceServices().rating;
}

bool checkSupported() {
    if (!extension().isSupported())
        Logger::log("The rating prompt is not supported on this platform");
    return extension().isSupported();
}

} // namespace

RatingAndroid::RatingAndroid() {
    if (!checkSupported())
        return;
    // The conditions are set once, at construction. `launch` and `incrementEventCounter` only add
    // to the counts and compare nothing themselves.
    extension().create({.otherPlatformAppId = "",
                        .title = TITLE,
                        .message = "If you like this app, please rate it!",
                        .rateLabel = "Rate Now",
                        .laterLabel = "Ask Me Later",
                        .neverLabel = "Don't ask again",
                        .launchesNeeded = 3,
                        .eventsNeeded = 0,
                        .daysNeeded = 1,
                        .daysBetweenPrompts = 3});
    logNotice(RatingExtension::RATE_SELECTED, "User did rate!");
    logNotice(RatingExtension::LATER_SELECTED, "user declined to rate.");
    logNotice(RatingExtension::NEVER_SELECTED, "user will never rate!");
    logNotice(RatingExtension::NETWORK_UNAVAILABLE, "Prompt could not be shown (internet connection?)");
    logNotice(RatingExtension::PROMPT_SHOWN, "Prompt is showing");
}

void RatingAndroid::launch() {
    if (checkSupported())
        extension().countLaunch();
}

void RatingAndroid::incrementEventCounter() {
    if (!checkSupported())
        return;
    extension().countEvent();
    Logger::log("incremented event count.");
}

void RatingAndroid::showRatingDialog() {
    if (!checkSupported())
        return;
    // Shows a message of its own under the shared title, not the one given to `create`, and looks
    // at no count first.
    extension().showPrompt(TITLE, "Please rate my app if you like it!");
    Logger::log("Showing dialog...");
}

void RatingAndroid::resetRatingPrompt() {
    if (!checkSupported())
        return;
    extension().resetCounts();
    Logger::log("The rating prompt's counts and conditions were reset.");
}

void RatingAndroid::logNotice(const char* type, const char* line) {
    // The lambda keeps the pointer and not a copy of the text, so `line` must outlive the
    // listener. The constructor passes string literals, which last as long as the program.
    extension().addEventListener(type, {this, [line] { Logger::log(line); }});
}

} // namespace vq
