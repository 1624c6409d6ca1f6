#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace vq::standin {

struct Session {
    int accountId = 0;
    /// When the player was last seen before this login, and what the positions were worth then.
    int64_t leftAt = 0;
    int64_t valueWhenLeft = 0;
};

/// The open sessions by token. They are never stored: after a restart the client logs in again.
class Sessions {
public:
    /// Answers the new, random token.
    std::string start(const Session& session);
    const Session* find(const std::string& token) const;
    void end(const std::string& token);
    void endAllOf(int accountId);
    void endAll();

private:
    std::map<std::string, Session> m_sessions;
};

} // namespace vq::standin
