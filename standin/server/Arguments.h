#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace vq::standin {

/// Checked access to a request's data. The client sends a number now as a number and now as text, and leaves a
/// value out as null or as "". Each reader throws a `Refusal` for a value that is missing or of the wrong kind.
class Arguments {
public:
    explicit Arguments(const nlohmann::json& data) : m_data(data) {}

    /// Whether the key holds something other than null and "".
    bool has(const char* key) const;
    /// Whether the key is there at all.
    bool mentions(const char* key) const;
    /// Null for a missing key.
    const nlohmann::json& raw(const char* key) const;

    /// Always finite.
    double number(const char* key) const;
    int integer(const char* key) const;
    int integerOr(const char* key, int fallback) const;
    /// A whole number gives its digits.
    std::string text(const char* key) const;
    std::vector<int> integers(const char* key) const;
    std::vector<std::string> texts(const char* key) const;

private:
    const nlohmann::json& required(const char* key) const;
    const nlohmann::json& list(const char* key) const;

    const nlohmann::json& m_data;
};

} // namespace vq::standin
