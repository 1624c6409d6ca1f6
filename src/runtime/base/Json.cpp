/*
 * Converts between JSON text and Value trees. Reading is driven by parser events: each finished
 * value goes into the innermost open container, or becomes the result when none is open. Writing
 * recurses through the tree and appends to one string. Both directions share a depth limit, which
 * bounds the reader's stack and the writer's recursion.
 */
#include "runtime/base/Json.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

namespace vq {

namespace {

constexpr std::size_t MAX_DEPTH = 64;

class ValueReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    Value result;
    std::string error;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(number_integer_t number) override { return add(number); }
    bool number_unsigned(number_unsigned_t number) override { return add(number); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::record()); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& exception) override {
        error = exception.what();
        return false;
    }
    // Holds until the value arrives. A nested object is stored under it before its own keys
    // overwrite it.
    bool key(string_t& key) override {
        m_key = std::move(key);
        return true;
    }

private:
    bool add(Value value) {
        if (m_open.empty())
            result = std::move(value);
        else if (m_open.back().isList())
            m_open.back().push(std::move(value));
        else
            m_open.back().set(m_key, std::move(value));
        return true;
    }
    // The container joins its parent while still empty and is filled later through the copy on the
    // stack, so this relies on copies of a container sharing their contents.
    bool open(const Value& container) {
        add(container);
        m_open.push_back(container);
        // The 64th open container is accepted; the 65th sets the error, and returning false ends
        // the parse.
        if (m_open.size() > MAX_DEPTH)
            error = "The JSON nests deeper than " + std::to_string(MAX_DEPTH) + " levels.";
        return m_open.size() <= MAX_DEPTH;
    }
    bool close() {
        m_open.pop_back();
        return true;
    }

    std::vector<Value> m_open;
    std::string m_key;
};

std::string inQuotes(const std::string& text) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write(std::string& json, const Value& value, std::size_t depth) {
    // Depths 0 to 63 may nest. A container at depth 64 falls through to the last branch and is
    // written as null, which ends a cycle.
    const bool mayNest = depth < MAX_DEPTH; // A record can hold itself.
    const char* separator = "";
    if (value.isList() && mayNest) {
        json += '[';
        // The exchange yields nothing for the first item and a comma afterwards, giving "[1,2]".
        for (const Value& item : value.items())
            write(json += std::exchange(separator, ","), item, depth + 1);
        json += ']';
    } else if (value.isRecord() && mayNest) {
        json += '{';
        for (const auto& [key, item] : value.entries())
            write(json += std::exchange(separator, ",") + inQuotes(key) + ':', item, depth + 1);
        json += '}';
    } else if (value.isText()) {
        json += inQuotes(value.toText());
    } else if (value.isFlag()) {
        json += value ? "true" : "false";
    } else {
        // JSON has no form for NaN or infinity, so they become null too.
        json += value.isNumber() && std::isfinite(value.toNumber()) ? value.toText() : "null";
    }
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    std::string error;
    return parseJson(text, error);
}

std::optional<Value> parseJson(std::string_view text, std::string& error) {
    ValueReader reader;
    // On failure the partly built result is discarded; on success the caller's error text stays
    // untouched.
    if (!nlohmann::json::sax_parse(text, &reader)) {
        error = std::move(reader.error);
        return std::nullopt;
    }
    return reader.result;
}

std::string toJson(const Value& value) {
    std::string json;
    write(json, value, 0);
    return json;
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << toJson(value);
}

} // namespace vq
