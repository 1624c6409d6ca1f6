#pragma once

#include <exception>
#include <string>

namespace vq {

/// A failure with a message and a numeric id. It is thrown for misuse and handed to error callbacks for the rest.
class Error : public std::exception {
public:
    explicit Error(std::string message = "", int errorID = 0) : m_message(std::move(message)), m_errorID(errorID) {}

    const std::string& message() const { return m_message; }
    int errorID() const { return m_errorID; }
    std::string toString() const { return m_message.empty() ? "Error" : "Error: " + m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
    int m_errorID;
};

} // namespace vq
