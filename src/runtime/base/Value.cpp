#include "runtime/base/Value.h"

#include "runtime/base/Json.h"

#include <algorithm>
#include <map>

namespace vq {

namespace {

bool isId(std::string_view key) {
    const bool hasLeadingZero = key.size() > 1 && key.front() == '0';
    return !key.empty() && !hasLeadingZero && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

bool comesBeforeId(const Value::Entry& entry, std::string_view id) {
    return isId(entry.key) && (entry.key.size() == id.size() ? entry.key < id : entry.key.size() < id.size());
}

} // namespace

struct Value::Content {
    std::string text;
    std::vector<Value> items;
    std::vector<Entry> entries;

    auto find(std::string_view key) { return std::ranges::find(entries, key, &Entry::key); }
};

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(Kind kind, double number) : m_kind(kind), m_number(number) {}
Value::Value(Object* object, Kind kind) : m_kind(object ? kind : Kind::Null), m_object(object) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : Value(withContent(Kind::Text)) {
    m_content->text = std::move(text);
}

Value::Value(const Value&) = default;
Value::Value(Value&& other) noexcept
    : m_kind(std::exchange(other.m_kind, Kind::Null)),
      m_number(other.m_number),
      m_content(std::move(other.m_content)),
      m_object(std::move(other.m_object)) {}
Value::~Value() = default;

Value& Value::operator=(Value other) noexcept {
    m_kind = other.m_kind;
    m_number = other.m_number;
    m_content = std::move(other.m_content);
    m_object = std::move(other.m_object);
    return *this;
}

Value Value::withContent(Kind kind) {
    Value value(kind, 0);
    value.m_content = std::make_shared<Content>();
    return value;
}

Value Value::list(std::initializer_list<Value> items) {
    return listOf(items);
}

Value Value::listOf(std::vector<Value> items) {
    Value value = withContent(Kind::List);
    value.m_content->items = std::move(items);
    return value;
}

Value Value::record(std::initializer_list<Entry> entries) {
    Value value = withContent(Kind::Record);
    for (const Entry& entry : entries)
        value.set(entry.key, entry.value);
    return value;
}

bool Value::isTruthy() const {
    if (isFlag() || isNumber())
        return vq::isTruthy(m_number);
    return isText() ? !m_content->text.empty() : !isNull();
}

double Value::toNumber() const {
    if (isNull())
        return 0;
    if (isFlag() || isNumber())
        return m_number;
    return isText() ? textToNumber(m_content->text) : NOT_A_NUMBER;
}

double Value::numberOr(double fallback) const {
    return isNull() ? fallback : toNumber();
}

int Value::toInt() const {
    return vq::toInt(toNumber());
}

std::string Value::toText() const {
    if (isText())
        return m_content->text;
    if (isNumber())
        return numberToText(m_number);
    return isNull() || isObject() ? "" : toJson(*this);
}

Value Value::operator[](std::string_view key) const {
    if (!isRecord())
        return {};
    const auto found = m_content->find(key);
    return found == m_content->entries.end() ? Value() : found->value;
}

Value Value::operator[](int index) const {
    if (isList())
        return index >= 0 && index < size() ? m_content->items[index] : Value();
    return (*this)[std::to_string(index)];
}

bool Value::has(std::string_view key) const {
    return isRecord() && m_content->find(key) != m_content->entries.end();
}

int Value::size() const {
    return m_content ? static_cast<int>(m_content->items.size() + m_content->entries.size()) : 0;
}

std::vector<Value> Value::items() const {
    if (isList())
        return m_content->items;
    std::vector<Value> values;
    for (Entry& entry : entries())
        values.push_back(std::move(entry.value));
    return values;
}

std::vector<Value::Entry> Value::entries() const {
    return isRecord() ? m_content->entries : std::vector<Entry>();
}

void Value::set(std::string_view key, Value value) const {
    if (!isRecord())
        return;
    auto& entries = m_content->entries;
    const auto place =
        isId(key) ? std::lower_bound(entries.begin(), entries.end(), key, comesBeforeId) : m_content->find(key);
    if (place != entries.end() && place->key == key)
        place->value = std::move(value);
    else
        entries.insert(place, {std::string(key), std::move(value)});
}

void Value::set(int index, Value value) const {
    if (!isList())
        set(std::to_string(index), std::move(value));
    else if (index == size())
        push(std::move(value));
    else if (index >= 0 && index < size())
        m_content->items[index] = std::move(value);
}

void Value::remove(std::string_view key) const {
    if (has(key))
        m_content->entries.erase(m_content->find(key));
}

void Value::removeAt(int index) const {
    if (isList() && index >= 0 && index < size())
        m_content->items.erase(m_content->items.begin() + index);
}

void Value::push(Value item) const {
    if (isList())
        m_content->items.push_back(std::move(item));
}

Value Value::clone() const {
    // A list or record that is reached twice is one in the copy too.
    std::map<const Content*, Value> copies;
    const auto copyOf = [&](const auto& recurse, const Value& original) -> Value {
        if (!original.isList() && !original.isRecord())
            return original;
        Value& copy = copies[original.m_content.get()];
        if (copy)
            return copy;
        copy = withContent(original.m_kind);
        for (const Value& item : original.m_content->items)
            copy.push(recurse(recurse, item));
        for (const Entry& entry : original.m_content->entries)
            copy.m_content->entries.push_back({entry.key, recurse(recurse, entry.value)});
        return copy;
    };
    return copyOf(copyOf, *this);
}

bool Value::operator==(const Value& other) const {
    if (m_kind != other.m_kind)
        return false;
    const auto isInOther = [&](const Entry& entry) { return other.has(entry.key) && other[entry.key] == entry.value; };
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Text:
        return m_content->text == other.m_content->text;
    case Kind::List:
        return m_content->items == other.m_content->items;
    case Kind::Record:
        return size() == other.size() && std::ranges::all_of(m_content->entries, isInOther);
    case Kind::Object:
        return isSameAs(other);
    default:
        return m_number == other.m_number;
    }
}

bool Value::looselyEquals(const Value& other) const {
    if (m_kind != other.m_kind)
        return !isNull() && !other.isNull() && toNumber() == other.toNumber();
    return isList() || isRecord() ? isSameAs(other) : *this == other;
}

bool Value::isSameAs(const Value& other) const {
    if (isObject())
        return m_object.get() == other.m_object.get();
    return (isList() || isRecord()) && m_content == other.m_content;
}

} // namespace vq
