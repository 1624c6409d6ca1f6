/*
 * Keeps the sessions in memory under random tokens of 32 hexadecimal digits, so none outlives the
 * program.
 */
#include "standin/server/rules/Sessions.h"

#include <random>

namespace vq::standin {
namespace {

constexpr size_t TOKEN_DIGITS = 32;

std::string randomToken() {
    std::random_device source;
    std::string token;
    while (token.size() < TOKEN_DIGITS)
        token += "0123456789abcdef"[source() % 16];
    return token;
}

} // namespace

std::string Sessions::start(const Session& session) {
    return m_sessions.emplace(randomToken(), session).first->first;
}

// Gives null for an unknown token. The pointer leads into the container itself, so it must not be
// used once `end`, `endAllOf` or `endAll` has removed that session.
const Session* Sessions::find(const std::string& token) const {
    const auto found = m_sessions.find(token);
    return found == m_sessions.end() ? nullptr : &found->second;
}

void Sessions::end(const std::string& token) {
    m_sessions.erase(token);
}

void Sessions::endAllOf(int accountId) {
    std::erase_if(m_sessions, [accountId](const auto& entry) { return entry.second.accountId == accountId; });
}

void Sessions::endAll() {
    m_sessions.clear();
}

} // namespace vq::standin
