/*
 * Keeps lists of waiting callbacks in one program-wide map and empties a type's list when that
 * type is fired.
 */
#include "core/events/AppEventBus.h"

#include "core/Logger.h"
#include "core/text/StringUtils.h"
#include "runtime/base/Globals.h"

#include <map>

namespace vq {

namespace {

struct WaitingCallbacks {
    std::map<std::string, std::vector<Callback>> byType;
};

// Creates an empty list for a new type. Map entries stay in place while others are added, so fire
// can hold its reference across callbacks.
std::vector<Callback>& waitingFor(std::string_view type) {
    return global<WaitingCallbacks>().byType[std::string(type)];
}

void trace(std::string_view format, std::string_view type) {
    // Checked first, so that no text is built when debug lines are off.
    if (Logger::admits(Logger::DEBUG))
        Logger::debug(StringUtils::substitute(format, type));
}

} // namespace

void AppEventBus::addOnce(std::string_view type, const Callback& callback) {
    trace("[AppEventBus] [ADD_ONCE] eventtype={0}", type);
    // Drops dead callbacks, which would otherwise pile up under a type that is rarely fired.
    std::erase_if(waitingFor(type), [](const Callback& waiting) { return !waiting.isLive(); });
    waitingFor(type).push_back(callback);
}

void AppEventBus::removeCall(std::string_view type, const Callback& callback) {
    trace("[AppEventBus] [REMOVE] eventtype={0}", type);
    std::erase_if(waitingFor(type), [&](const Callback& waiting) { return !callback || waiting == callback; });
}

void AppEventBus::fire(std::string_view type, const Value& data) {
    trace("[AppEventBus] [FIRE] eventtype={0}", type);
    std::vector<Callback>& waiting = waitingFor(type);
    while (!waiting.empty()) {
        // Copied and popped before the call, since the callback may add to or remove from this
        // same list.
        const Callback callback = waiting.back();
        waiting.pop_back();
        callback(data);
    }
}

} // namespace vq
