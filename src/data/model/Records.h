#pragma once

#include "runtime/base/Value.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vq {

// Reading the server's records. All of this bears null and values of the wrong kind.

bool hasEntityType(const Value& record, int entityType);

/// Each copies a key into a field, and leaves the field alone when the key is missing or null.
void readField(const Value& record, const char* key, int& field);
void readField(const Value& record, const char* key, double& field);
void readField(const Value& record, const char* key, bool& field);
void readField(const Value& record, const char* key, std::string& field);
void readWholeCoins(const Value& record, const char* key, double& field);

/// Whether it is a number, or a text that reads as one.
bool readsAsNumber(const Value& value);

/// The records of a list, in order.
std::vector<Value> rowsOf(const Value& list);

std::vector<std::string> textsOf(const Value& list);

/// The records of a list, keyed by their "id".
Value mapById(const Value& list);

/// A new list of those rows that pass the test.
template <class Test>
Value rowsWhere(const Value& list, Test passes) {
    Value kept = Value::list();
    for (const Value& row : rowsOf(list)) {
        if (passes(row))
            kept.push(row);
    }
    return kept;
}

/// Sorts rows stably by a key of each, as `std::ranges::stable_sort` with that projection would, but reads each row's
/// key once rather than at every comparison: a list of thousands of rows otherwise looks up keys by the hundred
/// thousand.
template <class KeyOf>
void stableSortBy(std::vector<Value>& rows, KeyOf keyOf) {
    using Key = std::decay_t<std::invoke_result_t<KeyOf&, const Value&>>;
    std::vector<std::pair<Key, Value>> keyed;
    keyed.reserve(rows.size());
    for (Value& row : rows) {
        Key key = keyOf(std::as_const(row));
        keyed.emplace_back(std::move(key), std::move(row));
    }
    std::ranges::stable_sort(keyed, {}, &std::pair<Key, Value>::first);
    for (std::size_t place = 0; place < rows.size(); ++place)
        rows[place] = std::move(keyed[place].second);
}

template <class T>
Value toList(const std::vector<T>& items) {
    return Value::listOf({items.begin(), items.end()});
}

/// Copies every entry but "id" into a record, which so keeps its identity.
void copyAllButId(const Value& from, const Value& into);

/// The first of the objects with that `id`, or null.
template <class T>
Ref<T> findById(const std::vector<Ref<T>>& objects, int id) {
    for (const Ref<T>& object : objects) {
        if (object->id == id)
            return object;
    }
    return nullptr;
}

} // namespace vq
