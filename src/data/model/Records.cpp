/*
 * Reads loosely typed server values into typed fields, lists and maps. The field readers fall back
 * on what the field already holds, so a constructor's defaults survive gaps in a record, and a
 * partial row can update an object in place. The list helpers built on rowsOf() see only those
 * items that are records.
 */
#include "data/model/Records.h"

#include <cmath>

namespace vq {

bool hasEntityType(const Value& record, int entityType) {
    return record["entityType"].looselyEquals(entityType);
}

void readField(const Value& record, const char* key, int& field) {
    if (const Value value = record[key]; !value.isNull())
        field = value.toInt();
}

void readField(const Value& record, const char* key, double& field) {
    field = record[key].numberOr(field);
}

void readField(const Value& record, const char* key, bool& field) {
    if (const Value value = record[key]; !value.isNull())
        field = value.isTruthy();
}

void readField(const Value& record, const char* key, std::string& field) {
    if (const Value value = record[key]; !value.isNull())
        field = value.toText();
}

void readWholeCoins(const Value& record, const char* key, double& field) {
    // When the key is missing, the field's own value takes the same way through a 64-bit integer.
    field = static_cast<double>(toInt64(record[key].numberOr(field)));
}

bool readsAsNumber(const Value& value) {
    // Empty text is ruled out before the conversion, so that it cannot pass for a number; the
    // finite check then drops NaN and infinities.
    const bool mayBeNumber = value.isNumber() || (value.isText() && value.isTruthy());
    return mayBeNumber && std::isfinite(value.toNumber());
}

std::vector<Value> rowsOf(const Value& list) {
    if (!list.isList())
        return {};
    std::vector<Value> rows = list.items();
    // Items that are not records are dropped, so a row's place here may differ from its place in
    // the list.
    std::erase_if(rows, [](const Value& row) { return !row.isRecord(); });
    return rows;
}

Value mapById(const Value& list) {
    const Value map = Value::record();
    for (const Value& record : rowsOf(list))
        map.set(record["id"].toText(), record);
    return map;
}

std::vector<std::string> textsOf(const Value& list) {
    std::vector<std::string> texts;
    for (const Value& item : list.items())
        texts.push_back(item.toText());
    return texts;
}

void copyAllButId(const Value& from, const Value& into) {
    // Keys that only the target has stay as they are: this merges and does not replace.
    for (const auto& [key, value] : from.entries()) {
        if (key != "id")
            into.set(key, value);
    }
}

} // namespace vq
