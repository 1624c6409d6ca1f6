/*
 * Hands a command to a runner that later answers through deliverResult or deliverError, and
 * carries the hosting page's events over one shared dispatcher. The runner gets the command
 * itself, so it can read its data and answer it.
 */
#include "data/commands/JSbaseAction.h"

#include "core/Logger.h"
#include "core/events/EventWithData.h"
#include "data/commands/FBMobileBaseAction.h"
#include "runtime/base/Globals.h"

namespace vq {

namespace {

class PageEvents : public EventDispatcher {};

} // namespace

void JSbaseAction::addPageEventListener(std::string_view type, const Listener& listener) {
    global<PageEvents>().addEventListener(type, listener);
}

void JSbaseAction::removePageEventListener(std::string_view type, const Listener& listener) {
    global<PageEvents>().removeEventListener(type, listener);
}

void JSbaseAction::receivePageEvent(std::string_view type, const Value& data) {
    global<PageEvents>().dispatchEvent(EventWithData(type, data));
}

JSbaseAction::JSbaseAction(std::string command, Value data, const Callback& success, const ErrorCallback& error)
    : m_command(std::move(command)), m_data(std::move(data)), m_successCB(success), m_errorCB(error) {}

void JSbaseAction::start() {
    Logger::log("JSbaseAction > Using mobile version for JS [" + m_command + "]");
    make<FBMobileBaseAction>(this);
}

void JSbaseAction::setState(const std::string& state) {
    // Setting the same state again fires nothing, so listeners hear of real changes only.
    if (state == m_state)
        return;
    m_state = state;
    dispatchEvent(Event(Event::CHANGE));
}

void JSbaseAction::deliverResult(const Value& result) {
    // The hook comes first, so what a subclass rewrites inside the result is already in place when
    // the callback reads it.
    processData(result);
    m_successCB(result);
}

void JSbaseAction::deliverError(const Error& error) {
    processError(error);
    m_errorCB(error);
}

} // namespace vq
