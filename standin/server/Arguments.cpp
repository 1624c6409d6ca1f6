/*
 * Turns loosely typed JSON into checked C++ values. The typed readers first pass through
 * required() or list(), which refuse what is absent or too long, and then through toNumber,
 * toInteger or toText, which refuse the wrong kind. An absent value is refused with
 * MISSING_ARGUMENT, a bad one with MALFORMED_REQUEST.
 */
#include "standin/server/Arguments.h"

#include "standin/server/rules/Refusal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace vq::standin {
namespace {

using Json = nlohmann::json;

constexpr size_t LONGEST_LIST = 500;

Refusal malformed(const char* key) {
    return {MALFORMED_REQUEST, std::string("The argument ") + key + " is malformed."};
}

double toNumber(const Json& value, const char* key) {
    // NAN stands for "no number", so null, booleans, lists and objects fail the finite check
    // below.
    double number = value.is_number() ? value.get<double>() : NAN;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // The whole text must be used up: "12" gives 12, while "12px" stops at the p and is
        // refused. Text beyond the range of a double, such as "1e999", leaves NAN in place for the
        // check below.
        if (std::from_chars(text.data(), text.data() + text.size(), number).ptr != text.data() + text.size())
            throw malformed(key);
    }
    if (!std::isfinite(number))
        throw malformed(key);
    return number;
}

int toInteger(const Json& value, const char* key) {
    const double number = toNumber(value, key);
    // Checked before the cast, since casting a double that does not fit an int is undefined. 5.0
    // passes and 5.5 does not.
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        throw malformed(key);
    return static_cast<int>(number);
}

std::string toText(const Json& value, const char* key) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return value.dump();
    throw malformed(key);
}

} // namespace

bool Arguments::has(const char* key) const {
    const Json& value = raw(key);
    return !value.is_null() && !(value.is_string() && value.get_ref<const std::string&>().empty());
}

bool Arguments::mentions(const char* key) const {
    return m_data.contains(key);
}

const Json& Arguments::raw(const char* key) const {
    static const Json nothing;
    // The static null gives a missing key something to refer to after the return. The lookup must
    // come second, as a const operator[] requires the key to exist.
    return mentions(key) ? m_data[key] : nothing;
}

double Arguments::number(const char* key) const {
    return toNumber(required(key), key);
}

int Arguments::integer(const char* key) const {
    return toInteger(required(key), key);
}

int Arguments::integerOr(const char* key, int fallback) const {
    return has(key) ? integer(key) : fallback;
}

std::string Arguments::text(const char* key) const {
    return toText(required(key), key);
}

std::vector<int> Arguments::integers(const char* key) const {
    std::vector<int> values;
    for (const Json& value : list(key))
        values.push_back(toInteger(value, key));
    return values;
}

std::vector<std::string> Arguments::texts(const char* key) const {
    std::vector<std::string> values;
    // Only the list itself passes through required(), so an empty text inside it is kept, while a
    // null is refused.
    for (const Json& value : list(key))
        values.push_back(toText(value, key));
    return values;
}

const Json& Arguments::required(const char* key) const {
    if (!has(key))
        throw Refusal(MISSING_ARGUMENT, std::string("The argument ") + key + " is missing.");
    return raw(key);
}

const Json& Arguments::list(const char* key) const {
    const Json& value = required(key);
    // An empty list is accepted and gives an empty vector.
    if (!value.is_array() || value.size() > LONGEST_LIST)
        throw malformed(key);
    return value;
}

} // namespace vq::standin
