/*
 * Implements the dynamic value as a kind, a number held in place, a shared content block for text,
 * lists and records, and a reference to a live object. Copying a `Value` copies the pointer to the
 * block, so the writing methods are const: they change the block, which its other holders see too.
 * A record leaves its keys to `Fields`, which `isId` splits into a map of ids and a vector of
 * named entries. Null, flags, numbers and objects have no block, so the kind or the pointer must
 * be checked before it is used.
 */
#include "runtime/base/Value.h"

#include "runtime/base/Json.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace vq {

namespace {

/// Up to this many, finding a key by looking at each of them costs about what hashing it does, while an index costs an
/// allocation for each key: a reply of many rows of a few dozen keys took longer to index than to read.
constexpr std::size_t MOST_KEYS_WITHOUT_INDEX = 32;

// Tests the text without converting it, so an id too long for an integer still counts as one. "0"
// and "17" are ids; "", "07" and "-1" are named keys.
bool isId(std::string_view key) {
    const bool hasLeadingZero = key.size() > 1 && key.front() == '0';
    return !key.empty() && !hasLeadingZero && std::ranges::all_of(key, [](char c) { return c >= '0' && c <= '9'; });
}

/// Ids have no leading zero, so the shorter is the smaller.
struct IdOrder {
    using is_transparent = void;
    // Right only for keys that passed `isId`. "9" comes before "10" because it is shorter, while
    // "19" and "21" have equal length and compare digit by digit.
    bool operator()(std::string_view left, std::string_view right) const {
        return left.size() == right.size() ? left < right : left.size() < right.size();
    }
};

/// Entries that records looked at, moved or noted in an index while finding, placing and removing keys.
std::size_t walkedEntryCount = 0;
/// Keys that records were asked for on this thread.
thread_local std::size_t keyLookupCount = 0;
/// Records that began an index of their named keys.
std::size_t keyIndexCount = 0;

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

} // namespace

/// A record's entries: those under ids in ascending order, then the others in order of insertion. Both are found
/// without walking the record, so that reading a large reply takes time in proportion to its size.
struct Value::Fields {
    std::map<std::string, Value, IdOrder> ids;
    std::vector<Entry> named;
    /// Where each of `named` stands; kept only once there are more than a few.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> places;

    std::size_t size() const { return ids.size() + named.size(); }

    Value* find(std::string_view key) {
        ++keyLookupCount;
        if (isId(key)) {
            const auto found = ids.find(key);
            return found == ids.end() ? nullptr : &found->second;
        }
        const std::size_t place = placeOf(key);
        return place < named.size() ? &named[place].value : nullptr;
    }

    void set(std::string_view key, Value value) {
        if (isId(key)) {
            const auto place = ids.lower_bound(key);
            if (place != ids.end() && place->first == key)
                place->second = std::move(value);
            else
                ids.emplace_hint(place, std::string(key), std::move(value));
        } else if (Value* present = find(key)) {
            *present = std::move(value);
        } else {
            named.push_back({std::string(key), std::move(value)});
            // An index in use must learn of the new key at once, since `placeOf` then asks nothing
            // else. Without one, the 33rd named key makes the record index them all.
            if (!places.empty())
                places.emplace(key, named.size() - 1);
            else if (named.size() > MOST_KEYS_WITHOUT_INDEX)
                index(0);
        }
    }

    void remove(std::string_view key) {
        if (isId(key)) {
            if (const auto found = ids.find(key); found != ids.end())
                ids.erase(found);
            return;
        }
        const std::size_t place = placeOf(key);
        if (place >= named.size())
            return;
        if (!places.empty())
            places.erase(places.find(key));
        walkedEntryCount += named.size() - place - 1;
        named.erase(named.begin() + static_cast<std::ptrdiff_t>(place));
        if (places.empty())
            return;
        // The entries behind the gap have moved down by one, so their places are noted again from
        // there on. At 32 named keys the index is dropped instead, and `placeOf` goes back to
        // searching the vector.
        if (named.size() > MOST_KEYS_WITHOUT_INDEX)
            index(place);
        else
            places.clear();
    }

    template <class Visit>
    void forEach(Visit visit) const {
        for (const auto& [key, value] : ids)
            visit(key, value);
        for (const auto& [key, value] : named)
            visit(key, value);
    }

private:
    /// The place of a named key, or the number of named keys when there is none.
    std::size_t placeOf(std::string_view key) const {
        // An empty index means there is none: `places` holds either every named key or nothing. A
        // search that hits at place 4 counts 5 entries, and one that misses among 10 counts 10,
        // not 11.
        if (places.empty()) {
            const auto place = static_cast<std::size_t>(std::ranges::find(named, key, &Entry::key) - named.begin());
            walkedEntryCount += std::min(place + 1, named.size());
            return place;
        }
        const auto found = places.find(key);
        return found == places.end() ? named.size() : found->second;
    }

    /// Notes the places of the named keys from `first` on.
    void index(std::size_t first) {
        keyIndexCount += places.empty() ? 1 : 0;
        walkedEntryCount += named.size() - first;
        for (std::size_t place = first; place < named.size(); ++place)
            places.insert_or_assign(named[place].key, place);
    }
};

struct Value::Content {
    std::string text;
    std::vector<Value> items;
    Fields* fields = nullptr; ///< Only a record has them, in its `RecordContent`.
};

/// A record's content and its fields in one block, so that each record of a reply costs one allocation.
struct Value::RecordContent : Content {
    Fields ownFields;
    // `fields` points into this same block, so a copied block would point at the fields of its
    // original; hence the deleted copies below.
    RecordContent() { fields = &ownFields; }
    RecordContent(const RecordContent&) = delete;
    RecordContent& operator=(const RecordContent&) = delete;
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
// The source becomes null, because a text, list or record whose content was moved away would make
// later calls follow an empty pointer.
Value::Value(Value&& other) noexcept
    : m_kind(std::exchange(other.m_kind, Kind::Null)),
      m_number(other.m_number),
      m_content(std::move(other.m_content)),
      m_object(std::move(other.m_object)) {}
Value::~Value() = default;

// Taking `other` by value means the new state is already held before the old one is let go, so `v
// = v["next"]` works although the old record owned that entry.
Value& Value::operator=(Value other) noexcept {
    m_kind = other.m_kind;
    m_number = other.m_number;
    m_content = std::move(other.m_content);
    m_object = std::move(other.m_object);
    return *this;
}

Value Value::withContent(Kind kind) {
    Value value(kind, 0);
    // `make_shared` remembers the type it built, so the fields of a `RecordContent` are destroyed
    // properly through a pointer to `Content`, which has no virtual destructor.
    if (kind == Kind::Record)
        value.m_content = std::make_shared<RecordContent>();
    else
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

std::size_t Value::walkedEntries() {
    return walkedEntryCount;
}

std::size_t Value::keysLookedUp() {
    return keyLookupCount;
}

std::size_t Value::keyIndexesBegun() {
    return keyIndexCount;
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
    const Value* found = isRecord() ? m_content->fields->find(key) : nullptr;
    // The copy shares a nested list or record, so `v["a"].set("b", 1)` changes what `v` holds when
    // "a" is a record; if "a" is missing, it writes to a null and does nothing.
    return found ? *found : Value();
}

Value Value::operator[](int index) const {
    if (isList())
        return index >= 0 && index < size() ? m_content->items[index] : Value();
    return (*this)[std::to_string(index)];
}

bool Value::has(std::string_view key) const {
    return isRecord() && m_content->fields->find(key);
}

int Value::size() const {
    if (!m_content)
        return 0;
    return static_cast<int>(m_content->items.size() + (m_content->fields ? m_content->fields->size() : 0));
}

std::vector<Value> Value::items() const {
    if (isList())
        return m_content->items;
    std::vector<Value> values;
    if (isRecord()) {
        values.reserve(m_content->fields->size());
        m_content->fields->forEach([&](const std::string&, const Value& value) { values.push_back(value); });
    }
    return values;
}

std::vector<Value::Entry> Value::entries() const {
    std::vector<Entry> entries;
    if (isRecord()) {
        entries.reserve(m_content->fields->size());
        m_content->fields->forEach([&](const std::string& key, const Value& value) {
            entries.push_back({key, value});
        });
    }
    return entries;
}

void Value::set(std::string_view key, Value value) const {
    if (isRecord())
        m_content->fields->set(key, std::move(value));
}

// In a list of 3, index 3 appends, while 4 and -1 are ignored, so a list never gets gaps. A record
// takes any index as a key, with -1 becoming the named key "-1".
void Value::set(int index, Value value) const {
    if (!isList())
        set(std::to_string(index), std::move(value));
    else if (index == size())
        push(std::move(value));
    else if (index >= 0 && index < size())
        m_content->items[index] = std::move(value);
}

void Value::remove(std::string_view key) const {
    if (isRecord())
        m_content->fields->remove(key);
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
        // Texts and live objects are returned as they are: a text is never changed in place, and
        // the copy refers to the same object.
        if (!original.isList() && !original.isRecord())
            return original;
        // References into a `std::map` survive the insertions made by deeper calls. A new slot is
        // null, which is false, whereas even an empty list or record is true, so a true slot means
        // the copy has been begun.
        Value& copy = copies[original.m_content.get()];
        if (copy)
            return copy;
        // The copy is noted before its contents are walked, so a record that contains itself finds
        // its own copy there instead of recursing for ever.
        copy = withContent(original.m_kind);
        for (const Value& item : original.m_content->items)
            copy.push(recurse(recurse, item));
        if (original.isRecord()) {
            const Fields& fields = *original.m_content->fields;
            Fields& copied = *copy.m_content->fields;
            for (const auto& [key, value] : fields.ids)
                copied.ids.emplace_hint(copied.ids.end(), key, recurse(recurse, value));
            for (const auto& [key, value] : fields.named)
                copied.named.push_back({key, recurse(recurse, value)});
            // The named entries were copied in the same order, so their places hold for the copy
            // as well.
            copied.places = fields.places;
        }
        return copy;
    };
    return copyOf(copyOf, *this);
}

bool Value::operator==(const Value& other) const {
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::Null:
        return true;
    case Kind::Text:
        return m_content->text == other.m_content->text;
    case Kind::List:
        return m_content->items == other.m_content->items;
    case Kind::Record:
        // Keys are unique within a record, so equal sizes plus every entry found in the other
        // leave no room for an extra key there. The order of insertion does not matter.
        return size() == other.size() && hasEntriesOf(other);
    case Kind::Object:
        return isSameAs(other);
    default:
        return m_number == other.m_number;
    }
}

bool Value::hasEntriesOf(const Value& other) const {
    bool same = true;
    m_content->fields->forEach([&](const std::string& key, const Value& value) {
        const Value* found = same ? other.m_content->fields->find(key) : nullptr;
        same = found && *found == value;
    });
    return same;
}

bool Value::looselyEquals(const Value& other) const {
    // Null equals nothing but null here, not even 0. A list, record or object turns into NaN,
    // which equals no number, so it never matches a value of another kind.
    if (m_kind != other.m_kind)
        return !isNull() && !other.isNull() && toNumber() == other.toNumber();
    return isList() || isRecord() ? isSameAs(other) : *this == other;
}

bool Value::isSameAs(const Value& other) const {
    if (isObject())
        return m_object.get() == other.m_object.get();
    // The other's kind needs no check: a content block keeps one kind for life, and a value
    // without a block compares unequal. Two texts are never the same, even when they share
    // content.
    return (isList() || isRecord()) && m_content == other.m_content;
}

} // namespace vq
