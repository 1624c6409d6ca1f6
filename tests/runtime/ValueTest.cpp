/*
 * Pins down how script-like values behave and how they pass through JSON and XML. Handles to a
 * record share its contents until one is cloned, and a record's key order shows in its JSON, so
 * several tests compare whole strings. The parsers return an empty result for input they refuse,
 * which the tests check before or instead of reading a value.
 */
#include "runtime/base/Json.h"
#include "runtime/base/Xml.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vq {
namespace {

TEST(Values, AreSharedUntilClonedAndKeepIdsInOrder) {
    const Value record = Value::record({{"name", "Ada"}, {"10", 1}, {"list", Value::list({1, 2})}});
    const Value shared = record;
    const Value copy = record.clone();
    shared.set(7, true);
    // The number 7 and the text "7" name one key, so this replaces the true set above.
    // Whole-number keys come first in ascending order, hence 7 before 10 although 10 was added
    // earlier.
    shared.set("7", 0.5);
    shared["list"].push("+");
    EXPECT_EQ(toJson(record), R"({"7":0.5,"10":1,"name":"Ada","list":[1,2,"+"]})");
    EXPECT_EQ(copy["list"].size(), 2);
    // Looking inside a text or a null gives null again, so a chain of lookups needs no check at
    // each step.
    EXPECT_TRUE(record["name"]["missing"][3].isNull());
}

TEST(Values, KeepTheirOrderAndSharingWhenLarge) {
    const Value record = Value::record();
    // Counting down makes insertion order differ from numeric order: the number keys must still
    // come out ascending, the "k" keys as inserted.
    for (int key = 12; key > 0; --key) {
        record.set("k" + std::to_string(key), key);
        record.set(key, -key);
    }
    record.remove("k5");
    record.remove("5");
    // A removed key that is set again goes to the end, while "k12" below keeps its place because
    // it was only overwritten. The size is 24 - 2 + 1 = 23.
    record.set("k5", 0);
    record.set("k12", 12.5);
    const Value copy = record.clone();
    EXPECT_EQ(copy, record);
    copy.remove("k1");
    copy.set(1, 0);
    EXPECT_EQ(toJson(record), R"({"1":-1,"2":-2,"3":-3,"4":-4,"6":-6,"7":-7,"8":-8,"9":-9,"10":-10,"11":-11,"12":-12,)"
                              R"("k12":12.5,"k11":11,"k10":10,"k9":9,"k8":8,"k7":7,"k6":6,"k4":4,"k3":3,"k2":2,"k1":1,)"
                              R"("k5":0})");
    EXPECT_EQ(record.size(), 23);
    EXPECT_FALSE(copy == record);
    EXPECT_EQ(copy.size(), 22);
    EXPECT_TRUE(copy["k1"].isNull() && record.has("k1") && !copy.has("k1"));
    EXPECT_EQ(copy["k2"], 2);
}

TEST(Values, Convert) {
    for (const Value& falsy : {Value(), Value(false), Value(0), Value(NOT_A_NUMBER), Value("")})
        EXPECT_FALSE(falsy) << falsy;
    EXPECT_TRUE(Value("0") && Value::list());
    EXPECT_TRUE(Value(1).looselyEquals("1") && Value(true).looselyEquals(1));
    EXPECT_FALSE(Value().looselyEquals(0));

    // Fractions are cut towards zero, surrounding blanks are ignored, a partly numeric text counts
    // as 0, and a number too large stops at INT_MAX.
    const std::pair<Value, int> integers[] = {{-2.9, -2}, {" 12 ", 12}, {"12px", 0}, {"0x10", 16}, {1e300, INT_MAX}};
    for (const auto& [value, integer] : integers)
        EXPECT_EQ(value.toInt(), integer) << value;
    const std::pair<double, const char*> texts[] = {{-0.0, "0"}, {3, "3"}, {0.1, "0.1"}, {1e-7, "0.0000001"}};
    for (const auto& [number, text] : texts)
        EXPECT_EQ(numberToText(number), text);
    // Halves go up, not away from zero as with std::round, which would give -3.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_TRUE(std::isnan(clampNumber(NOT_A_NUMBER, 0, 1)));
}

// A reply of many rows, each with a few dozen keys, as a portfolio's merged positions have: the rows keep their keys
// without an index, whose entries cost an allocation each, and still find them all.
TEST(Json, ReadsRowsOfAFewDozenKeysWithoutIndexingThem) {
    constexpr int ROWS = 100;
    constexpr int KEYS = 24;
    std::string row;
    for (int key = 0; key < KEYS; ++key)
        row += (key ? ",\"k" : "{\"k") + std::to_string(key) + "\":" + std::to_string(key);
    row += "}";
    std::string rows = "[" + row;
    for (int index = 1; index < ROWS; ++index)
        rows += "," + row;
    rows += "]";
    // The count runs on across tests, so only its growth during the parse means anything.
    const std::size_t before = Value::keyIndexesBegun();
    const Value reply = parseJson(rows).value_or(Value());
    EXPECT_EQ(Value::keyIndexesBegun() - before, 0u);
    ASSERT_EQ(reply.size(), ROWS);
    EXPECT_EQ(reply[ROWS - 1]["k23"], 23);
    reply[0].set("k7", "seven");
    reply[0].remove("k3");
    EXPECT_EQ(reply[0]["k7"], "seven");
    EXPECT_EQ(reply[0].size(), KEYS - 1);
    // Removing k3 closes the gap, so k4 moves from position 4 to 3.
    EXPECT_EQ(reply[0].entries()[3].key, "k4");
}

TEST(Json, ReadsBackWhatItWritesAndRefusesTheRest) {
    const std::string json = R"({"b":[1,2.5,null,true],"a":"\"é\n"})";
    EXPECT_EQ(toJson(*parseJson(json)), json);
    // The hundred nested lists are well formed; they are refused for their depth alone.
    for (const std::string& bad : {std::string(), json + ";", std::string(100, '[') + std::string(100, ']')})
        EXPECT_FALSE(parseJson(bad)) << bad;
}

TEST(Xml, ReadsTextAndCdataButNoExternalEntity) {
    const auto root = parseXml("<a><b key='k'> x &amp; y </b><c> <![CDATA[<i> ]]> </c></a>");
    EXPECT_EQ(root->child("b")->attribute("key"), "k");
    EXPECT_EQ(root->childText("b"), "x & y");
    // Blanks around the CDATA section are dropped, but those inside it are kept.
    EXPECT_EQ(root->childText("c"), "<i> ");
    EXPECT_FALSE(parseXml("<a><b></a>"));
    EXPECT_FALSE(parseXml("<a>"));

    const auto entity = parseXml("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>");
    // Refusing the document and leaving the entity empty are both accepted.
    EXPECT_TRUE(!entity || entity->text.empty());
}

} // namespace
} // namespace vq
