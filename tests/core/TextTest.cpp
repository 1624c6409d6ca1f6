/*
 * Pins down the texts that the formatting helpers produce for money, percentages, clocks,
 * placeholders and lexicon entries, and checks clamping and copying besides. Most cases are tables
 * of a call and its exact text, so a change in rounding, grouping or signs shows as a differing
 * string. The helpers are called directly and need no server.
 */
#include "core/GeneralUtils.h"
#include "core/text/CurrencyFormater.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/NumberUtil.h"
#include "core/text/StringUtils.h"
#include "core/text/TimeFormatter.h"
#include "runtime/base/Xml.h"
#include "support/ScriptedTest.h"

namespace vq {

namespace {

using Texts = HeadlessTest;

// A mismatch does not stop the loop, so one run reports all the wrong texts of a table.
void expectTexts(std::initializer_list<std::pair<std::string, const char*>> cases) {
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

// Halves round away from zero: 2.5 gives 3 and 0.125 gives 0.13. But 1.005 gives 1.00, since the
// nearest double lies just below it. 999.99 is not yet shortened to thousands, although its one
// decimal rounds it to 1,000.0. Zero gets no plus sign.
TEST_F(Texts, MoneyAndPercentages) {
    // With UseKilo 999.5 already shows as 0.9995K, while 999 stays whole and -1500 is not
    // shortened. Fifteen significant digits are kept, which turns 0.1 + 0.2 into 0.3 and a third
    // into fifteen threes. Near 1e15 neighbouring doubles lie 0.125 apart, so one decimal is
    // enough to tell the sum with 0.25 from them.
    expectTexts({{StringUtils::currencyFormat(-1000000.5), "-$1,000,000.5"},
                 {StringUtils::currencyFormat(1e6, "$", 8 + 16 + 32, 0), "$1M"},
                 {StringUtils::currencyFormat(1e9, "$", 32, 0), "$1B"},
                 {StringUtils::currencyFormat(2500, "", 8 + 16), "2.5K"},
                 {StringUtils::currencyFormat(12.5, "$", 2, 2), "+$12.50"},
                 {StringUtils::currencyFormat(-5, "$", 4), "$5"},
                 {StringUtils::currencyFormat(999.99, "$", 12, 1), "$1,000.0"},
                 {StringUtils::currencyFormat(-1500, "$", 8, 0), "$2K"},
                 {StringUtils::currencyFormat(2.5, "$", 5, 0), "$3"},
                 {StringUtils::currencyFormat(0.125, "$", 5, 2), "$0.13"},
                 {StringUtils::currencyFormat(1.005, "$", 5, 2), "$1.00"},
                 {StringUtils::currencyFormat(0, "$", 7, 0), "$0"},
                 {StringUtils::currencyFormat(123.45678), "$123.45678"},
                 {StringUtils::currencyFormat(NOT_A_NUMBER, "$", 63, 2), "$NaN"},
                 {StringUtils::percentFormat(-3.14159, "%", 1, 2), "-3.14%"},
                 {StringUtils::percentFormat(5000, "%", 15, 1), "+5000.0%"},
                 {CurrencyFormater::format(-5000.25, "$"), "-$5,000.25"},
                 {CurrencyFormater::format(-0.5, "$"), "-$0.5"},
                 {CurrencyFormater::format(1500, "", UseKilo::Yes), "1.5K"},
                 {CurrencyFormater::format(999.5, "", UseKilo::Yes), "0.9995K"},
                 {CurrencyFormater::format(999, "", UseKilo::Yes), "999"},
                 {CurrencyFormater::format(-1500, "", UseKilo::Yes), "-1,500"},
                 {CurrencyFormater::format(5000 + 353.85, "$"), "$5,353.85"},
                 {CurrencyFormater::format(0.1 + 0.2, "$"), "$0.3"},
                 {CurrencyFormater::format(1.0 / 3, "$"), "$0.333333333333333"},
                 {numberToText(CurrencyFormater::sum(5000, 353.85)), "5353.85"},
                 {numberToText(CurrencyFormater::sum(0.1, 0.2)), "0.3"},
                 {numberToText(CurrencyFormater::sum(1e15, 0.25)), "1000000000000000.2"},
                 {numberToText(CurrencyFormater::sum(NOT_A_NUMBER, 1)), "NaN"}});
}

TEST_F(Texts, Clocks) {
    // 5000 seconds are 1 hour, 23 minutes and 20 seconds. A lower second argument drops the larger
    // fields without folding them into the rest, so 3600 without its hour reads 00:00. Fractions
    // are cut, hours may pass 99, and a negative time shows as zero.
    expectTexts({{TimeFormatter::format(5000), "1:23:20"},
                 {TimeFormatter::format(5000, 1), "23:20"},
                 {TimeFormatter::format(5000, 0), ":20"},
                 {TimeFormatter::format(3600, 3), "00:00"},
                 {TimeFormatter::format(360000.9), "100:00:00"},
                 {TimeFormatter::format(-1), "0:00:00"}});
}

TEST_F(Texts, Placeholders) {
    const Value pair = Value::list({"a", "b"});
    // A list given alone is spread over the placeholders; next to another argument it is one
    // value, joined by a comma. A placeholder without an argument stays. Numbers are filled in
    // turn, so the {1} brought in by the first argument is still replaced by x, while its {0}
    // stays.
    expectTexts({{StringUtils::substitute("{0}", nullptr), "[NULL]"},
                 {StringUtils::substitute("{0}{0} {1}", 2.5), "2.52.5 {1}"},
                 {StringUtils::substitute("{0} {1}", pair), "a b"},
                 {StringUtils::substitute("{0} {1}", pair, "c"), "a,b c"},
                 {StringUtils::substitute("{0}", "{0}{1}", "x"), "{0}x"}});
}

TEST_F(Texts, FiguresComeInEverShorterForms) {
    constexpr int MONEY = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA;
    using Forms = std::vector<std::string>;
    EXPECT_EQ(FigureForms::currency(1e12, "$", MONEY, StringUtils::ALL_DECIMALS),
              (Forms{"$1,000,000,000,000", "$1,000B"}));
    // Each step gives up detail: first the decimals, where the half rounds away from zero to
    // 250,000,001, then the digits below the unit. A figure such as 500, which has nothing to give
    // up, has a single form.
    EXPECT_EQ(FigureForms::currency(-250'000'000.5, "$", MONEY, 2),
              (Forms{"-$250,000,000.50", "-$250,000,001", "-$250M"}));
    EXPECT_EQ(FigureForms::currency(500, "$", MONEY, 0), (Forms{"$500"}));
    EXPECT_EQ(FigureForms::percent(12345.678, "%", StringUtils::CURRENCY_SIGN_PLUS, 2),
              (Forms{"+12345.68%", "+12346%", "+12.3K%"}));

    // Every form with a unit follows one rule, also where the caller asks for units and decimals: the largest unit
    // that the rounded figure reaches, three digits, no trailing zeros.
    constexpr int UNITS =
        StringUtils::CURRENCY_USE_KILO | StringUtils::CURRENCY_USE_MEGA | StringUtils::CURRENCY_USE_BILLION;
    for (const auto& [value, shown] :
         {std::pair{5e12, "$5,000B"}, std::pair{6'000'250'000'000.0, "$6,000B"}, std::pair{250e6, "$250M"},
          std::pair{150e3, "$150K"}, std::pair{1.5e6, "$1.5M"}, std::pair{1'234'567.0, "$1.23M"},
          std::pair{999'999'999.0, "$1B"}, std::pair{999'600.0, "$1M"}}) {
        // With units asked for, the first form must already equal the shortest form reached
        // without them. 999,600 shows why the rounded figure decides: three digits make it 1,000K,
        // which is written as $1M.
        EXPECT_EQ(FigureForms::currency(value, "$", MONEY | UNITS, 2).front(), shown);
        EXPECT_EQ(FigureForms::currency(value, "$", MONEY, 2).back(), shown);
    }
    EXPECT_EQ(FigureForms::currency(2500, "$", MONEY | StringUtils::CURRENCY_USE_MEGA, 0), (Forms{"$2,500", "$2.5K"}))
        << "a figure below the units asked for is written in full";

    // Beyond a million billions a figure ends in a bound, whatever its length.
    EXPECT_EQ(FigureForms::percent(1e300, "%", StringUtils::CURRENCY_SIGN_PLUS, 2).back(), ">999,999B%");
    // -2e15 would be -2,000,000B, past the bound, whose sign turns with the figure. 999,999e9 just
    // reaches the bound and is still written out.
    EXPECT_EQ(FigureForms::percent(-2e15, "%", StringUtils::CURRENCY_SIGN_MINUS, 2).back(), "<-999,999B%");
    EXPECT_EQ(FigureForms::currency(999'999e9, "$", MONEY, 0).back(), "$999,999B");
    EXPECT_EQ(FigureForms::money(1000 + 0.1 + 0.2, "$"), (Forms{"$1,000.3", "$1,000", "$1K"}))
        << "Money keeps its own cents, without binary noise";
}

TEST_F(Texts, TheLexiconNestsGroupsAndNotesWhatItLacks) {
    // Tag names match in upper and lower case, and the root may have any name. Group names and the
    // key are joined by dots, so a group without a name gives .E with a leading dot. Entries under
    // other elements are skipped.
    Lexicon::parseXML(
        *parseXml(R"(<any><GROUP name="a"><Group name="b"><ADD key="C">old</ADD><add key="D">kept</add></Group></GROUP>
        <item><add key="SKIPPED">x</add></item><group><add key="E"><![CDATA[<b>e</b>]]></add></group></any>)"));
    // A second parse adds to the first: C is replaced, while D from the earlier text stays.
    Lexicon::parseXML(*parseXml(R"(<lexicon><add key="a.b.C">new</add></lexicon>)"));

    expectTexts({{Lexicon::get("a.b.C"), "new"},
                 {Lexicon::get("a.b.D"), "kept"},
                 {Lexicon::get(".E"), "<b>e</b>"},
                 {Lexicon::get("SKIPPED"), ""}});
    // Asking for an absent key returns an empty text and notes the key; keys that were found are
    // not listed.
    EXPECT_THAT(Lexicon::missingKeys(), testing::ElementsAre("SKIPPED"));
}

// When the limits cross, as with a minimum of 10 and a maximum of 0, the result is the minimum for
// 5 and for 50 alike.
TEST(Clamping, TheMinimumWinsAndNaNPasses) {
    EXPECT_EQ(NumberUtil::normalizeInt(5, 10, 0), 10);
    EXPECT_EQ(NumberUtil::normalizeInt(50, 10, 0), 10);
    EXPECT_EQ(NumberUtil::normalizeNumber(5, 0, 1), 1);
    EXPECT_TRUE(std::isnan(NumberUtil::normalizeNumber(NOT_A_NUMBER, 0, 1)));
}

using Copies = HeadlessTest;

TEST_F(Copies, ARecordReachedTwiceIsCopiedOnce) {
    const Value shared = json(R"({"n":1})");
    const Value copy = GeneralUtils::clone(Value::list({shared, shared}));
    // Both places of the copied list must hold the same new record, so a change through the first
    // shows in the second, while the source keeps its 1.
    copy[0].set("n", 2);
    EXPECT_EQ(copy[1]["n"], 2);
    EXPECT_EQ(shared["n"], 1);
}

// Position and scale are carried over but the child is not, so a caller has to fill the new view
// itself.
TEST_F(Copies, ADuplicateViewIsPlacedAlikeButEmpty) {
    const auto view = make<Sprite>();
    view->addChild(make<Sprite>());
    view->setPosition(3, 4);
    view->setScale(2);
    const Ref<Sprite> copy = GeneralUtils::DuplicateDisplayObject(*view);
    EXPECT_EQ(copy->y(), 4);
    EXPECT_EQ(copy->scaleX(), 2);
    EXPECT_EQ(copy->numChildren(), 0);
}

} // namespace

} // namespace vq
