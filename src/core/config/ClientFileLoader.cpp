/*
 * Fetches one file over HTTP and passes its text to the subclass's read, whose answer picks the
 * callback that ends the load. A failed download and a rejected text share one path, which logs
 * the failure line first.
 */
#include "core/config/ClientFileLoader.h"

#include "core/Logger.h"
#include "runtime/net/Http.h"

namespace vq {

ClientFileLoader::ClientFileLoader(std::string url, std::string failureLine, Task success, Task error)
    : m_url(std::move(url)), m_failureLine(std::move(failureLine)), m_success(success), m_error(error) {}

void ClientFileLoader::start() {
    httpGet(m_url, held(this, &ClientFileLoader::handleLoaded), held(this, &ClientFileLoader::handleFailed));
}

void ClientFileLoader::handleLoaded(const std::string& text) {
    if (read(text))
        finish(m_success);
    else
        handleFailed();
}

void ClientFileLoader::handleFailed() {
    Logger::error(m_failureLine);
    finish(m_error);
}

// Taken by value, because the argument is one of the two members that are cleared before the call.
void ClientFileLoader::finish(Task callback) {
    m_success = m_error = nullptr;
    callback();
}

} // namespace vq
