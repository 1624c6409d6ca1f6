#pragma once

#include <stdexcept>
#include <string>

namespace vq::standin {

enum ErrorCode {
    MALFORMED_REQUEST = 500,
    INVALID_JSON = 501,
    MISSING_ARGUMENT = 502,
    UNKNOWN_REQUEST_TYPE = 503,
    PROCESSING_FAILED = 504,
    SESSION_LOST = 505,
    NOT_ENOUGH_COINS = 700,
    ALREADY_COLLECTED = 706,
    NOT_ENOUGH_POWER_PLAY = 707,
    ALREADY_STARTED = 710,
    MARKET_CLOSED = 721,
};

/// Becomes an error reply and undoes whatever the request has written. The player may get to read its message.
class Refusal : public std::runtime_error {
public:
    Refusal(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}

    int code() const { return m_code; }

private:
    int m_code;
};

} // namespace vq::standin
