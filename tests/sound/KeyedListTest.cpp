/*
 * Exercises a list of named values: its order, its rules on types and overriding, its groups, the
 * filling of placeholders and the way through XML. Most tests build a list by chained add() calls
 * and compare its printed form, which shows order, nesting and values at once. The last test
 * covers the text conversion by itself.
 */
#include "sound/list/KeyedList.h"

#include "runtime/base/Xml.h"
#include "sound/list/ListItem.h"
#include "sound/list/ListType.h"
#include "sound/list/TextConverters.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using KeyedLists = HeadlessTest;

// Notes each call in order, so a test sees both whether and in which sequence an entry was let go.
class Resource : public Object, public IDisposable, public ListItem::Destroyable {
public:
    void dispose() override { calls += "dispose "; }
    void destroy() override { calls += "destroy "; }

    std::string calls;
};

TEST_F(KeyedLists, KeepTheOrderOfFirstInsertionWithinTheirRules) {
    const auto list = make<KeyedList>("scores");
    // The text under c breaks the Number rule and is not kept. The second b replaces the value but
    // stays in first position.
    list->restrictTo(*ListType::named("Number")).add("b", 1).add("a", 2).add("c", "text").add("b", 3);
    list->allowOverride = false;
    // With overriding off, a keeps its 2. The new group takes a boolean, so the list's type rule
    // does not bind it.
    list->add("a", 4).group("more")->add("x", true);
    EXPECT_EQ(list->toListString(), "scores\n\tb -> 3\n\ta -> 2\n\n\tmore\n\t\tx -> true");
    EXPECT_TRUE(list->match("a") && list->match(3));
    EXPECT_FALSE(list->match("3"));
    EXPECT_EQ(make<KeyedList>()->id, "List_2");

    // The clone shares its entries with the list: removing b there leaves a with its 2 at the
    // front here.
    list->clone()->remove("b");
    EXPECT_EQ(list->index(0), Value(2));
}

TEST_F(KeyedLists, DisposeWhatIsRemovedButNotWhatIsReplaced) {
    const auto replaced = make<Resource>();
    const auto grouped = make<Resource>();
    const auto list = make<KeyedList>();
    list->add("a", replaced).add("a", 1).group("g")->add("b", grouped);
    // The group and its entry outlive a reset; only dispose() reaches them.
    list->reset();
    EXPECT_EQ(grouped->calls, "");
    list->dispose();
    EXPECT_EQ(grouped->calls, "dispose destroy ");
    EXPECT_EQ(replaced->calls, "");
}

TEST_F(KeyedLists, FillNamedPlaceholders) {
    const auto list = make<KeyedList>();
    list->add("name", "Ada").add("gain", 2.5);
    const std::pair<std::string, std::string> cases[] = {
        {"Hi %(name)s, %(gain).2f!", "Hi Ada, 2.50!"},
        {"%(nobody)s 100%", "%(nobody)s 100%"},
        {"%(name)! %(name", "%(name)! %(name"},
        {"%(gain)999999999d|%(gain)-0101d", std::string(99, ' ') + "2|2" + std::string(99, ' ')},
        {"%(gain).18446744073709551617f", "2." + std::string(100, '0').replace(0, 1, "5")},
    };
    for (const auto& [text, filled] : cases) {
        // item() returns the filled text, while index() returns it as stored. Adding under the
        // same name keeps it at position 2.
        EXPECT_EQ(list->add("text", text).item("text").toText(), filled);
        EXPECT_EQ(list->index(2).toText(), text);
    }
}

TEST_F(KeyedLists, GoThroughXmlAndBack) {
    const auto xml = parseXml("<list id='in' allowOverride='no'><restrict><item>String</item><item>Number</item>"
                              "<item>Unknown</item></restrict><item id='n'>12</item><item id='flag'>true</item>"
                              "<group id='g' allowOverride='yes'><any id='t'>a &lt; b</any></group></list>");
    const auto read = make<KeyedList>("read");
    read->from(xml.value());
    const auto copy = make<KeyedList>("copy");
    copy->from(read->exportXml());
    // The flag is missing because a boolean is neither String nor Number. The copy keeps its own
    // id rather than taking the one from the XML.
    EXPECT_EQ(copy->toListString(), "copy\n\tn -> 12\n\n\tg\n\t\tt -> a < b");
    EXPECT_EQ(copy->item("n"), Value(12));
    EXPECT_EQ(copy->restrict().size(), 2u);
    EXPECT_FALSE(copy->allowOverride);
    EXPECT_TRUE(copy->group("g")->allowOverride);
}

TEST(TextConverters, ReadWhatATextSpells) {
    // NaN and Infinity become an empty value, blanks around a number are skipped, and an empty
    // text is 0. Case does not matter for true here, unlike in toBoolean().
    const std::pair<const char*, Value> cases[] = {{"TRUE", true},   {"false", false}, {"NaN", {}},
                                                   {"Infinity", {}}, {" 12\v", 12},    {"0x1F", 31},
                                                   {"1e3", 1000},    {"", 0},          {"Word", "Word"}};
    for (const auto& [text, native] : cases)
        EXPECT_EQ(toNative(text), native) << text;
    EXPECT_TRUE(toBoolean("yes"));
    EXPECT_FALSE(toBoolean("True"));
}

} // namespace
} // namespace vq
