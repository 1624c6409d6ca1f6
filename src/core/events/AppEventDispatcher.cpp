/*
 * Forwards listeners and events to one program-wide dispatcher, so senders and listeners need no
 * common object.
 */
#include "core/events/AppEventDispatcher.h"

#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

// Instances from global go by type, so this type keeps the channel apart from other users of a
// plain EventDispatcher.
class AppChannel : public EventDispatcher {};

} // namespace

void AppEventDispatcher::addEventListener(std::string_view type, const Listener& listener) {
    global<AppChannel>().addEventListener(type, listener);
}

void AppEventDispatcher::removeEventListener(std::string_view type, const Listener& listener) {
    global<AppChannel>().removeEventListener(type, listener);
}

void AppEventDispatcher::dispatchEvent(Event& event) {
    global<AppChannel>().dispatchEvent(event);
}

} // namespace vq
