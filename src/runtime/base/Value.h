#pragma once

#include "runtime/base/Numbers.h"
#include "runtime/base/Object.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

/// The one dynamic type, for settings and server records. Lists and records are shared by reference; `clone` copies.
/// Reading never throws: a missing key, or a key of something that has none, gives null.
class Value {
public:
    enum class Kind { Null, Flag, Number, Text, List, Record, Object };
    struct Entry;

    Value();
    Value(std::nullptr_t);
    template <class T>
    requires std::is_arithmetic_v<T> Value(T number)
        : Value(std::is_same_v<T, bool> ? Kind::Flag : Kind::Number, static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    template <class T>
    Value(const Ref<T>& object) : Value(object.object(), Kind::Object) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value) noexcept;
    ~Value();

    static Value list(std::initializer_list<Value> items = {});
    static Value listOf(std::vector<Value> items);
    static Value record(std::initializer_list<Entry> entries = {});

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isFlag() const { return m_kind == Kind::Flag; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isList() const { return m_kind == Kind::List; }
    bool isRecord() const { return m_kind == Kind::Record; }
    bool isObject() const { return m_kind == Kind::Object; }

    /// Null, false, 0, NaN and "" are false; "0" and empty lists and records are true.
    bool isTruthy() const;
    explicit operator bool() const { return isTruthy(); }
    /// Null gives 0, a flag 0 or 1, a text its number; whatever is no number gives NaN.
    double toNumber() const;
    /// As `toNumber`, but null gives `fallback`.
    double numberOr(double fallback) const;
    int toInt() const;
    /// Null gives "", a flag "true" or "false", a list or record its JSON.
    std::string toText() const;
    /// The live object as a `T`, or null.
    template <class T>
    Ref<T> as() const {
        return m_object.as<T>();
    }

    Value operator[](std::string_view key) const;
    Value operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// An item of a list, or the entry of a record under that id.
    Value operator[](int index) const;
    bool has(std::string_view key) const;
    /// The number of items or entries; 0 for every other kind.
    int size() const;
    /// A copy of a list's items, or of a record's values, so it is safe to walk; empty for every other kind.
    std::vector<Value> items() const;
    /// A copy of a record's entries: whole-number keys first and ascending, then the others in order of insertion.
    std::vector<Entry> entries() const;

    /// Writes are seen by everybody who shares the list or record. On any other kind they do nothing.
    void set(std::string_view key, Value value) const;
    void set(int index, Value value) const;
    void remove(std::string_view key) const;
    void removeAt(int index) const;
    void push(Value item) const;

    Value clone() const;
    /// Equal in kind and, deeply, in content.
    bool operator==(const Value& other) const;
    /// Numbers, texts and flags compare by number when their kinds differ: 1, "1" and true are equal.
    bool looselyEquals(const Value& other) const;
    /// Whether both are the very same list, record or object.
    bool isSameAs(const Value& other) const;

    /// How many entries records have looked at, moved or noted in their index to find, place or remove keys, over the
    /// life of the process. Hashing and halving are not counted, so it grows in proportion to the keys read unless a
    /// record walks itself for each key.
    static std::size_t walkedEntries();
    /// How many keys records have been asked for on this thread, to read, write or remove them: the work of code that
    /// reads records, which grows with the square of a list when each row is looked for among all the others.
    static std::size_t keysLookedUp();
    /// How many records have begun an index of their named keys, over the life of the process. A record of a few dozen
    /// keys finds them as quickly by looking at each, and building the index costs a reply of many rows far more.
    static std::size_t keyIndexesBegun();

private:
    struct Content;
    struct Fields;
    struct RecordContent;

    Value(Kind kind, double number);
    Value(Object* object, Kind kind);
    static Value withContent(Kind kind);
    /// Whether every entry of this record is in the other record too, and equal there.
    bool hasEntriesOf(const Value& other) const;

    Kind m_kind = Kind::Null;
    double m_number = 0;
    std::shared_ptr<Content> m_content;
    Ref<Object> m_object;
};

struct Value::Entry {
    std::string key;
    Value value;
};

} // namespace vq
