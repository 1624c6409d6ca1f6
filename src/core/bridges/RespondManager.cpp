/*
 * Matches the outcome of a named operation with the callbacks registered for it. Both succeed and
 * fail go through take, which hands over the pair and empties its slot, so a second outcome under
 * the same name finds only empty callbacks.
 */
#include "core/bridges/RespondManager.h"

namespace vq {

void RespondManager::addResponder(const std::string& id, const Callback& successCB, const ErrorCallback& errorCB) {
    m_responders[id] = {successCB, errorCB};
}

const SimpleResponder* RespondManager::getResponder(const std::string& id) const {
    const auto found = m_responders.find(id);
    return found == m_responders.end() ? nullptr : &found->second;
}

void RespondManager::removeResponder(const std::string& id) {
    m_responders.erase(id);
}

void RespondManager::destroy() {
    m_responders.clear();
}

void RespondManager::succeed(const std::string& id, const Value& result) {
    take(id).successCB(result);
}

void RespondManager::fail(const std::string& id, const Error& error) {
    take(id).errorCB(error);
}

SimpleResponder RespondManager::take(const std::string& id) {
    const SimpleResponder* pending = getResponder(id);
    // Copied, because the erase below destroys the stored pair and leaves the pointer dangling.
    const SimpleResponder responder = pending ? *pending : SimpleResponder();
    removeResponder(id);
    return responder;
}

} // namespace vq
