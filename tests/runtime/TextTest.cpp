/*
 * Drives text fields and HTML views on a headless stage and judges them by what can be measured:
 * sizes, counted pixels of one colour, recorded link events and counters of layout work. The
 * fixture puts fields on its stage and keeps the links in the order they arrive. Typing reaches a
 * field once it has been focused or tapped, time moves by advance() and a frame is drawn by
 * host().paint(), so a test that expects a later change calls these first. The tests of whole
 * pages compare a verdict on the HTML alone with what a view then shows or with the size of its
 * layout.
 */
#include "runtime/art/Picture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/Faces.h"
#include "runtime/text/GlyphPainter.h"
#include "runtime/text/HtmlBounds.h"
#include "runtime/text/HtmlView.h"
#include "runtime/text/PageBounds.h"
#include "runtime/text/PerformanceMonitor.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "support/HeadlessTest.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace vq {

namespace {

using testing::ElementsAre;

// Colours are written without alpha, as the text formats take them. Code that compares them with
// painted pixels adds the opaque alpha byte itself.
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t BLUE = 0x0000FF;

// Samples a snapshot at pixel centres, hence the steps from 0.5, and counts exact matches of the
// opaque colour. Smoothed edge pixels are blends and do not count, so the result is less than the
// ink laid down, and tests compare it with a threshold, a tolerance or another count.
int countPixels(const DisplayObject& view, uint32_t color, Size area = {300, 100}) {
    const Ref<BitmapData> picture = BitmapData::snapshot(view, area.width, area.height);
    int count = 0;
    for (double y = 0.5; y < area.height; ++y) {
        for (double x = 0.5; x < area.width; ++x)
            count += picture->pixelAt({x, y}) == (0xFF000000 | color);
    }
    return count;
}

class Text : public HeadlessTest {
protected:
    Ref<TextField> addField(const std::string& text = "", TextFormat format = {.size = 20}) {
        return stage().addChild(make<TextField>(format, text));
    }

    // Listens at the stage and not at one field, so links of whatever the test adds are gathered
    // in one list. Call it before the taps whose links are to be seen.
    void recordLinks() {
        stage().addEventListener(TextEvent::LINK,
                                 detached([this](TextEvent& event) { links.push_back(event.text()); }));
    }

    std::vector<std::string> links;
};

TEST_F(Text, IsMeasuredAtOnceInABoxThatNeverScalesIt) {
    const auto field = addField();
    // A new field has a box of 100 by 100 even without text, and the empty text measures zero
    // wide.
    EXPECT_EQ(field->bounds(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(field->textWidth(), 0);

    field->setText("1,250 coins");
    const double width = field->textWidth();
    EXPECT_NEAR(width, 100, 20);
    EXPECT_NEAR(field->textHeight(), 23.4, 0.1);
    field->setSize(300, 30);
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->textWidth(), width);

    field->setTextSize(10);
    EXPECT_NEAR(field->textWidth(), width / 2, 0.01);
    field->setFormat({.size = 20, .indent = 7, .letterSpacing = 2});
    // The indent adds 7 once and the spacing adds 2 for each of the 11 characters of "1,250
    // coins", 29 in all. The tolerance of 2.1 leaves room for the spacing of one letter, such as
    // the one after the last.
    EXPECT_NEAR(field->textWidth(), width + 7 + 2 * 11, 2.1);
}

TEST_F(Text, SelfSizingKeepsItsAnchor) {
    // The share is the part of the width at which the fixed point lies. For a box at x 10 that is
    // 200 wide, the left edge stays at 10, the centre at 110 or the right edge at 210.
    const std::pair<AutoSize, double> cases[] = {{AutoSize::Left, 0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1}};
    for (const auto& [autoSize, share] : cases) {
        const auto field = addField();
        field->setAutoSize(autoSize);
        field->setWidth(200);
        field->setX(10);
        // The texts shrink, vanish, grow beyond the box and shrink again, so an anchor that moved
        // a little at any change would show in the sum at the end.
        for (const char* text : {"Up", "", "A much longer text than the box", "Down"})
            field->setText(text);
        EXPECT_NEAR(field->width(), field->textWidth() + 4, 1e-9);
        EXPECT_NEAR(field->height(), field->textHeight() + 4, 1e-9);
        EXPECT_NEAR(field->x() + field->width() * share, 10 + 200 * share, 1e-6);
    }
}

TEST_F(Text, ALabelThatGrewToTheRightCanBeCentredInAGivenWidth) {
    const auto field = addField("Opens in");
    field->setAutoSize(AutoSize::Left);
    field->setWidth(240);
    // The left-sized field had shrunk or grown to its text, yet centring goes by the width that
    // was given: the middle of 0 to 240 is 120.
    field->setAutoSize(AutoSize::Center);
    EXPECT_NEAR(field->bounds().center().x, 120, 1e-6);
}

TEST_F(Text, WrapsAtItsWidthWithLeadingBetweenLines) {
    const auto field = addField("Buy low and sell high", {.size = 20, .leading = 5});
    field->setAutoSize(AutoSize::Left);
    const Size oneLine = {field->textWidth(), field->textHeight()};
    field->setWordWrap(true);
    // The box needs 4 more than the text, its margins of both sides together. With exactly that
    // much the line must not wrap, so this also guards against a break caused by rounding.
    field->setWidth(oneLine.width + 4);
    EXPECT_EQ(field->numLines(), 1);

    field->setWidth(130);
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_EQ(field->width(), 130);
    // Two lines have one gap, so the leading of 5 counts once, and the margins add 4 as they do
    // for a single line.
    EXPECT_NEAR(field->height(), 2 * oneLine.height + 5 + 4, 1e-6);

    field->setText("a\r\nb\rc\n\nd");
    // A carriage return with its line feed is one break, a lone carriage return is one too, and
    // two line feeds leave an empty line: a, b, c, nothing, d.
    EXPECT_EQ(field->numLines(), 5);
    // With no width to fill, a line still takes one letter. Otherwise breaking the text could make
    // no progress.
    field->setWidth(0);
    field->setText("abc");
    EXPECT_EQ(field->numLines(), 3);
}

TEST_F(Text, NeverPaintsBeyondAFixedBox) {
    const auto field = addField("WWWWWWWWWWWWWWWW\nWW\nWW", {.size = 20, .color = RED});
    field->setSize(80, 30);
    EXPECT_FALSE(field->textFits());
    EXPECT_GT(countPixels(*field, RED), 20);
    // The first count covers 300 by 100 and the second just the box and one column more. They are
    // equal only if no red pixel lies further out or below.
    EXPECT_EQ(countPixels(*field, RED), countPixels(*field, RED, {81, 30}));
}

// A glyph's picture is kept under what the glyph is, so an outline that takes the place of a freed one shows itself.
TEST_F(Text, AGlyphIsKeptByItsNameAndNotByWhereItsOutlineLies) {
    constexpr int SIDE = 40;
    constexpr double EM = 30;
    // The identity is what tells one outline from another. The picture size, scale and colour are
    // the same in each call, so a difference between two results comes from the outline.
    const auto paint = [](const QPainterPath& outline, uint64_t identity) {
        QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintGlyph(painter, outline, identity, QTransform::fromScale(EM, EM), QColor::fromRgb(RED));
        return image;
    };
    const auto isRed = [](const QImage& image, int x, int y) { return image.pixel(x, y) == (0xFF000000 | RED); };

    // A square, and then in its place a triangle with the same bounds.
    std::optional<QPainterPath> outline(std::in_place);
    outline->addRect(0, 0, 1, 1);
    const QImage square = paint(*outline, 1);
    // emplace() destroys the old path and builds the new one in the same storage, so both have one
    // address as well as the same bounds. A picture kept by either would come back as the square.
    outline.emplace().addPolygon(QPolygonF({{0, 0}, {1, 0}, {0, 1}}));
    const QImage triangle = paint(*outline, 2);
    // At a scale of 30 the square covers 0 to 30 both ways. The triangle covers the points whose x
    // and y add up to less than 30: 5 and 5 do, 25 and 25 do not, so the second point tells the
    // shapes apart.
    EXPECT_TRUE(isRed(square, 5, 5));
    EXPECT_TRUE(isRed(square, 25, 25));
    EXPECT_TRUE(isRed(triangle, 5, 5));
    EXPECT_FALSE(isRed(triangle, 25, 25));
    EXPECT_EQ(paint(*outline, 2), triangle);
}

TEST_F(Text, AFigureTakesTheFullestFormThatFitsAndElseShrinksWhole) {
    const auto field = addField("", {.size = 20, .color = RED});
    field->setSize(80, 30);
    // Forms are given from the fullest to the shortest. At a width of 80 the first is too long and
    // the second is taken, while the field keeps both for later changes of its box.
    field->setFigure({"$1,500,000", "$1.50M"});
    EXPECT_EQ(field->text(), "$1.50M");
    EXPECT_TRUE(field->textFits());
    field->setWidth(200);
    EXPECT_EQ(field->text(), "$1,500,000") << "It chooses again in a new box";
    field->setHtmlFigure({"<b>up $1,500,000</b>", "<b>up $1.50M</b>"});
    EXPECT_EQ(field->text(), "up $1,500,000");
    field->setWidth(80);
    EXPECT_EQ(field->text(), "up $1.50M");
    EXPECT_EQ(field->htmlText(), "<b>up $1.50M</b>") << "A form in HTML keeps its tags";
    field->setFigure({"$1,500,000", "$1.50M"});
    EXPECT_EQ(field->htmlText(), "$1.50M");
    field->setWidth(200);

    // Twice the letters in the same box come out at half the size, where a cut line would fill the box alike.
    const auto inkOf = [&](int letters) {
        field->setFormat({.size = 60, .color = RED});
        field->setSize(300, 60);
        field->setFigure({std::string(letters, 'W')});
        const int inBox = countPixels(*field, RED, {301, 60});
        EXPECT_EQ(countPixels(*field, RED, {600, 100}), inBox) << "Nothing runs off";
        return inBox;
    };
    // Forty letters have half the height and half the width of twenty, so each covers a quarter of
    // the area and all of them together about half. The bound of three quarters leaves room for
    // edge pixels, which weigh more in small letters.
    const int twenty = inkOf(20);
    EXPECT_GT(twenty, 100);
    EXPECT_LT(inkOf(40), twenty * 3 / 4);

    field->setText("plain");
    // Plain text ends the figure, so later changes of the box no longer choose among its forms.
    EXPECT_FALSE(field->isFigure());
}

// A figure's fields are given their colour, place and size after the figure, often at every update: none of that
// shapes a form again, and the field still shows the form that fits.
TEST_F(Text, AFigureShapesEachFormOnceWhateverItsBoxAndColoursDoNext) {
    const auto field = addField("", {.size = 20, .color = RED});
    field->setSize(80, 30);
    const std::vector<std::string> forms{"$1,500,000,000.25", "$1,500,000,000", "$1.5B"};
    // The count runs on from earlier work, so each check takes the difference of two readings.
    const uint64_t before = TextLayout::layoutsMade();
    field->setFigure(forms);
    EXPECT_EQ(field->text(), "$1.5B");
    EXPECT_EQ(TextLayout::layoutsMade() - before, forms.size()) << "The fullest forms are measured first";

    // From here to the next reading nothing that changes is a matter of shape: colour, the same
    // forms again, the box and the underline. The box still changes which form is shown, but the
    // widths for that choice are already known.
    const uint64_t shaped = TextLayout::layoutsMade();
    field->setTextColor(0x00FF00);
    field->setFigure(forms);
    field->setWidth(90);
    field->setHeight(40);
    field->setSize(80, 30);
    field->setUnderline(true);
    EXPECT_EQ(field->text(), "$1.5B");
    field->setWidth(400);
    EXPECT_EQ(field->text(), "$1,500,000,000.25");
    field->setWidth(80);
    EXPECT_EQ(field->text(), "$1.5B");
    EXPECT_EQ(TextLayout::layoutsMade(), shaped) << "No form is shaped twice";

    field->setTextSize(10);
    EXPECT_EQ(field->text(), "$1,500,000,000") << "A new size measures anew";
    // The forms are tried in order and the trying stops at the first that fits. At size 10 that is
    // the second, so two layouts are made and the third form is never shaped. The new figure below
    // stops at its second form as well, which brings the sum to four.
    EXPECT_EQ(TextLayout::layoutsMade() - shaped, 2u);
    field->setFigure({"$2,500,000,000.25", "$2,500,000,000", "$2.5B"});
    EXPECT_EQ(field->text(), "$2,500,000,000");
    EXPECT_EQ(TextLayout::layoutsMade() - shaped, 4u) << "A new figure shapes its forms as far as the one that fits";
}

// The four panels of a board hold the same labels: a text laid out once in a face and size is not shaped again for
// another field, whatever its colour, while another size or a wrap is a layout of its own.
TEST_F(Text, FieldsOfTheSameTextShareOneLayout) {
    const uint64_t before = TextLayout::layoutsMade();
    const auto first = addField("Market watch", {.size = 20, .color = RED});
    const double width = first->textWidth();
    const auto second = addField("Market watch", {.size = 20, .color = 0x00FF00, .underline = true});
    EXPECT_EQ(second->textWidth(), width);
    EXPECT_EQ(TextLayout::layoutsMade() - before, 1u);
    EXPECT_GT(addField("Market watch", {.size = 22, .color = RED})->textWidth(), width);
    const auto wrapped = addField("Market watch", {.size = 20, .color = RED});
    wrapped->setWidth(400);
    wrapped->setWordWrap(true);
    EXPECT_EQ(wrapped->textWidth(), width);
    // The three layouts are the one at size 20 that the first two fields share, the one at size
    // 22, and the wrapped one. The last field begins with the shared layout, and its width alone
    // adds none until it wraps.
    EXPECT_EQ(TextLayout::layoutsMade() - before, 3u);
}

TEST_F(Text, OtherScriptsAndBrokenEncodingsAreBorne) {
    // The bytes FF and FE occur nowhere in valid UTF-8. The text around them has to be painted all
    // the same.
    for (const char* text : {"Иван", "Ελένη", "שלום", "\xFF\xFE broken"}) {
        const auto field = addField(text, {.font = font_Badaboom, .size = 30, .color = RED});
        EXPECT_GT(countPixels(*field, RED), 100) << text;
    }
}

TEST_F(Text, ScriptsWithoutAFontAreLeftOutOnEveryPath) {
    // Whether the name shows. Qt 6.4 takes a font for Thaana only if it substitutes Thaana letters, which the packaged
    // one does not, no font has letters that are not yet assigned, and only the listed fonts draw letters, though a
    // font of the system has Mongolian ones. The scripts of India and Sri Lanka, N'Ko and Ethiopic have listed fonts.
    const std::pair<const char*, bool> names[] = {
        {"ޤާސިމް", false}, {"अमित", true},   {"ܐܦܪܝܡ", true}, {"កញ្ញា", true},  {"ᠪᠠᠲᠤ", false},  {"\u0378\u0379", false},
        {"অমিত", true}, {"ਗੁਰਪ੍ਰੀਤ", true}, {"ગીતા", true},  {"ସୁମିତ୍ରା", true}, {"முருகன்", true}, {"లక్ష్మి", true},
        {"ಕಾವ್ಯ", true}, {"മീര", true},    {"නිමල්", true},   {"ߒߞߏ", true},   {"ሰላም", true},
    };
    for (const auto& [name, hasFont] : names) {
        for (const Typeface font : {font_Badaboom, font_VAG, font_arial, font_Laconic}) {
            const TextFormat format{.font = font, .size = 30, .color = RED};
            const auto plain = addField(name, format);
            const auto html = addField("", format);
            // The name comes twice, in bold and in a face named by a tag, so that the choice of
            // fonts is tried for runs whose format is not the field's own.
            html->setHtmlText(std::string("<b>") + name + "</b> <font face='font_arial'>" + name + "</font>");
            const auto input = addField("", format);
            input->setInput(true);
            pauseBetweenTaps();
            tap(*input);
            type(name);
            // The text is kept as typed even where no font can show it. Only the painting leaves
            // the letters out.
            EXPECT_EQ(input->text(), name);
            stage().setFocus(nullptr); // Its caret shows no letter.
            // The same name has gone in as plain text, as HTML and by typing. All three have to
            // agree on whether it shows, in every face.
            for (const TextField* field : {plain.get(), html.get(), input.get()})
                EXPECT_EQ(countPixels(*field, RED) > 20, hasFont) << name << " in face " << int(font);
        }
    }
}

TEST_F(Text, LatinCyrillicAndGreekStemsHaveAboutTheSameWeight) {
    for (const Typeface font : {font_Badaboom, font_VAG, font_arial, font_Laconic}) {
        std::vector<int> inks;
        // Three letters of one shape but of three scripts: Latin, Cyrillic and Greek. A face that
        // lacks a script borrows another font for it, and the ink of a single stem shows how well
        // the weights match. For 1000 Latin pixels the others may have 850 to 1150.
        for (const char* letter : {"I", "І", "Ι"})
            inks.push_back(countPixels(*addField(letter, {.font = font, .size = 100, .color = RED}), RED, {150, 150}));
        EXPECT_NEAR(inks[1], inks[0], inks[0] * 0.15) << "Cyrillic in face " << int(font);
        EXPECT_NEAR(inks[2], inks[0], inks[0] * 0.15) << "Greek in face " << int(font);
    }
}

TEST(Html, KeepsTheTextOfAnyInput) {
    // Tags go, known or not, while what only resembles markup stays: an unknown entity, the entity
    // of character zero, a lone ampersand and a tag that the end cuts off. Paragraphs are parted
    // by a line break, with none after the last.
    const std::pair<const char*, const char*> cases[] = {
        {"a<br>b<BR/>c", "a\nb\nc"},
        {"<p>one</p><p align='center'>two</p>", "one\ntwo"},
        {"&lt;&amp;&#65;&#x42;&quot;", "<&AB\""},
        {"AT&T; 1 < 2 &#0; &", "AT&T; 1 < 2 &#0; &"},
        {"</b><blink x>kept</font><b", "kept<b"},
        {"<font = size='>x", "x"},
    };
    for (const auto& [html, expected] : cases) {
        std::string text;
        for (const TextRun& run : parseHtml(html, {}))
            text += run.text;
        EXPECT_EQ(text, expected);
    }
}

TEST(Html, TagsNestAndEscapedTextStaysText) {
    const std::string name = "<a href='event:x'>O'Neil & \"Co\"</a>";
    const auto runs = parseHtml("<font color=\"#FF0000\" size='+4'><b>a</b><u>b</u></font>" + escapeHtml(name), {});
    ASSERT_EQ(runs.size(), 3u);
    // A size with a sign is added to the size around it, so +4 on the default of 12 gives 16. The
    // second run is underlined but not bold, as the bold tag was closed before it.
    EXPECT_EQ(runs[0].format, (TextFormat{.size = 16, .color = RED, .bold = true}));
    EXPECT_EQ(runs[1].format, (TextFormat{.size = 16, .color = RED, .underline = true}));
    EXPECT_EQ(runs[2].format, TextFormat{});
    // The escaped name holds a tag, both kinds of quotes and an ampersand. It has to come back
    // letter for letter, as one run without a link.
    EXPECT_EQ(runs[2].text, name);
    EXPECT_EQ(runs[2].href(), "");
}

TEST_F(Text, LongAndDeeplyNestedHtmlSharesItsLinkAndDropsTagsBeyondAFixedDepth) {
    const auto repeated = [](std::string_view text, int times) {
        std::string repeats;
        for (int time = 0; time < times; ++time)
            repeats += text;
        return repeats;
    };
    // The link is long enough that a copy in each of thousands of runs would take gigabytes:
    // 100,000 runs of 100,000 letters are ten thousand million bytes.
    const std::string link = "event:" + std::string(100'000, 'a');
    struct Case {
        std::string html;
        std::string text;
        std::string lastLink;
    };
    const Case cases[] = {
        {"<a href='" + link + "'>" + repeated("<b>", 20'000) + "x" + repeated("</b>y", 20'000) + "</a>z",
         "x" + repeated("y", 20'000) + "z", ""},
        {"<u><a href='" + link + "'>" + repeated("<i>x</i>", 100'000) + "</u>", repeated("x", 100'000), link},
        {"<a href='" + link + "'>" + repeated("<b>x</b>y", 1'000), repeated("xy", 1'000), link},
        {repeated("<b>", 1'000) + repeated("</i>", 200'000) + "x", "x", ""},
        {repeated("A few plain words,<br>", 50'000), repeated("A few plain words,\n", 50'000), ""},
    };
    const auto field = addField();
    for (const auto& [html, text, lastLink] : cases) {
        field->setHtmlText(html);
        const std::vector<TextRun> runs = parseHtml(html, {});
        EXPECT_TRUE(field->text() == text) << html.substr(0, 30);
        EXPECT_TRUE(runs.back().href() == lastLink) << html.substr(0, 30);
        // Comparing addresses and not texts is what proves that the runs share one string. Where
        // no run has a link, the search ends past the last run, but then the first half of the
        // condition holds for each run and the result is not read.
        const auto linked = std::ranges::find_if(runs, [](const TextRun& run) { return !run.href().empty(); });
        EXPECT_TRUE(std::ranges::all_of(
            runs, [&](const TextRun& run) { return run.href().empty() || &run.href() == &linked->href(); }))
            << "a run holds a copy of the link: " << html.substr(0, 30);
    }

    // Tags nested beyond a fixed depth are dropped, so that no tag makes the reader walk a deep stack of them.
    const std::vector<TextRun> deep =
        parseHtml(repeated("<u>", 1'000) + "<b>x</b>y" + repeated("</u>", 1'000) + "z", {});
    // The bold tag is dropped, so x and y have one format and form one run. The thousand closing
    // tags, more than were kept open, still bring z back to the plain format.
    ASSERT_EQ(deep.size(), 2u);
    EXPECT_EQ(deep[0].text, "xy");
    EXPECT_EQ(deep[0].format, TextFormat{.underline = true}) << "the bold tag lies too deep to count";
    EXPECT_EQ(deep[1].text, "z");
    EXPECT_EQ(deep[1].format, TextFormat{});
}

TEST_F(Text, AnEventLinkShowsItsStylesAndReportsAClick) {
    const auto field = addField();
    field->setWidth(300);
    field->setStyleSheet({.hover = {.color = RED}, .active = {.color = BLUE}});
    field->setHtmlText("<a href='http://example.test'>Go</a> to the <a href='event:store'>store</a>");
    recordLinks();
    // The text reads "Go to the store", so a point 10 short of its end lies in the last word,
    // which is the event link.
    const Point store = {field->textWidth() - 10, 14};

    // These two taps come before the hover and must leave no trace: no entry in the list, no style
    // that stays, and no page opened by the host.
    tap(field->linkBounds().center());
    tap(Point{60, 14});
    EXPECT_EQ(countPixels(*field, RED), 0);
    hover(store);
    EXPECT_GT(countPixels(*field, RED), 0);
    EXPECT_EQ(stage().cursor(), Cursor::Hand);
    press(store);
    EXPECT_GT(countPixels(*field, BLUE), 0);
    release(store);
    hover(Point{500, 500});
    EXPECT_EQ(countPixels(*field, RED) + countPixels(*field, BLUE), 0);
    // The event carries what follows "event:" in the address, and one press with its release
    // reports it once.
    EXPECT_THAT(links, ElementsAre("store"));
    EXPECT_TRUE(host().openedLinks().empty());
}

TEST_F(Text, AnInputFieldTakesOnlyWhatIsAllowed) {
    const auto field = addField("4");
    field->setInput(true);
    field->setRestrict("0-9");
    field->setMaxChars(3);
    std::vector<std::string> changes;
    stage().addEventListener(Event::CHANGE, detached([&] { changes.push_back(field->text()); }));

    // Nothing has the focus yet, so this letter is lost and no change is reported.
    type("1");
    tap(Point{90, 10});
    type("x");
    // Signs and the space are refused one by one, and the digits between them are taken. 4 makes
    // "44" and 5 makes "445", which is the limit of three, so 6 and the later 7 are dropped.
    type("+4-5 6");
    type("7");
    // The caret goes between 4 and 5, where Backspace removes the 4 before it and leaves "45".
    // Enter changes nothing. The tap at the left edge sets the caret in front, 9 makes "945", and
    // Delete takes the 4 behind the caret.
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    pressKey(Key::Enter);
    tap(Point{2, 10});
    type("9");
    pressKey(Key::Delete);
    EXPECT_THAT(changes, ElementsAre("44", "445", "45", "945", "95"));
}

TEST_F(Text, TheCaretStepsOverWholeLettersAndBlinksOnlyWithTheFocus) {
    const auto field = addField("", {.size = 20, .color = RED});
    field->setInput(true);
    stage().setFocus(field);
    // The second letter takes two units of UTF-16. A Backspace that removed one unit would leave
    // half a letter behind.
    type("é😀");
    pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "é");

    // The first paint clears what the typing left to draw, so that a true result after 600 ms can
    // only come from the caret. The second round does the same without the focus.
    host().paint();
    advance(600ms);
    EXPECT_TRUE(host().paint());
    stage().setFocus(nullptr);
    host().paint();
    advance(600ms);
    EXPECT_FALSE(host().paint());
}

TEST_F(Text, AnEditTakesWorkInProportionToTheFieldsLength) {
    constexpr int LENGTH = 100'000;
    /// Qt walks a line from its start for each position asked for, so finding a few positions is linear.
    constexpr uint64_t UNITS_WALKED_PER_UNIT = 8;
    const auto field = addField(std::string(LENGTH, 'a'));
    field->setInput(true);
    stage().setFocus(field);
    // Lays out and paints the long text before the counter is read, so that only the edit is
    // measured.
    host().paint();

    const uint64_t before = TextLayout::unitsWalked();
    type("b");
    host().paint();
    // The bound is 800,000 units for 100,000 letters. Work that grew with the square of the length
    // would come to thousands of millions.
    EXPECT_LE(TextLayout::unitsWalked() - before, UNITS_WALKED_PER_UNIT * LENGTH);
    EXPECT_EQ(field->text(), std::string(LENGTH, 'a') + "b");
    // The caret stands between the last a and the b, so Backspace takes an a and the b stays.
    pressKey(Key::Left);
    pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), std::string(LENGTH - 1, 'a') + "b");
}

std::string redPicture() {
    // A red square of 20 by 20, so a page that shows it has about 400 red pixels.
    return renderPicturePng(R"(<svg viewBox="0 0 20 20"><rect width="20" height="20" fill="#F00"/></svg>)", 1);
}

TEST_F(Text, AnHtmlViewReportsWebLinksOnlyAndShowsNoScript) {
    const auto view = stage().addChild(make<HtmlView>(300, 100, 2));
    recordLinks();
    for (const std::string target : {"javascript:run()", "file:///etc/passwd", "https://example.test/offer"}) {
        view->loadString("<meta name='viewport'><script>run()</script><a href='" + target + "'>Offer</a>");
        tap(Point{30, 16});
    }
    // Three pages are tapped and one link arrives. The script and file addresses are dropped
    // without a report, and the text of the script is not shown either.
    EXPECT_THAT(links, ElementsAre("https://example.test/offer"));
    EXPECT_EQ(view->text(), "Offer");
}

struct PageOfLetters {
    const char* name;
    int size;
    // Size and spacings are in pixels. The length is the least number of bytes in the text, which
    // is filled up with whole words and may run a little over.
    int letterSpacing;
    int wordSpacing;
    int length;
    const char* word;
    bool isShown;
};

// GoogleTest finds this function through the namespace of its argument. Without it a failure would
// print the bytes of the struct.
void PrintTo(const PageOfLetters& page, std::ostream* out) {
    *out << page.name;
}

// Several cases differ in one respect and fall on either side of the bound: letters of 256 pixels
// pass with 1,500 bytes and fail with 30,000, and so does a word without breaks. Size and length
// alone thus do not decide.
const PageOfLetters PAGES_OF_LETTERS[] = {
    {"Ordinary", 16, 0, 0, 8000, "Buy two, get one free. ", true},
    {"LongAtTheDefaultSize", 16, 0, 0, 30000, "Buy two, get one free. ", true},
    {"TinyLetters", 0, 0, 0, 30000, "Buy two. ", true},
    {"Headline", 64, 2, 8, 400, "Free coins! ", true},
    {"LargestLetters", 256, 0, 0, 1500, "Win! ", true},
    {"WideSpacing", 16, 256, 256, 1500, "Win big. ", true},
    {"NegativeSpacing", 16, -8, -20, 8000, "Win big. ", true},
    {"AWordThatFillsLines", 16, 0, 0, 1500, "x", true},
    {"HugeLetters", 2048, 0, 0, 30000, "Win! ", false},
    {"HugeLettersAndSpacing", 2048, 2048, 2048, 11000, "Win! ", false},
    {"HugeSpacing", 16, 2048, 2048, 11000, "Win big. ", false},
    {"ManyLargestLetters", 256, 0, 0, 30000, "Win! ", false},
    {"AWordThatFillsAThousandLines", 16, 0, 0, 30000, "x", false},
};

class PagesOfLetters : public Text, public testing::WithParamInterface<PageOfLetters> {};

/// The longest stretch of the text within which no line may break.
qsizetype longestUnbreakable(const std::string& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, QString::fromStdString(text));
    qsizetype longest = 0;
    // The finder returns -1 after the last boundary, which ends the loop. A text of x alone has no
    // break inside, so its whole length is the result.
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to >= 0; from = to, to = breaks.toNextBoundary())
        longest = std::max(longest, to - from);
    return longest;
}

TEST_P(PagesOfLetters, LayOutWithinAFixedBoundOfWork) {
    /// A quarter of the extent at which Qt's layout loses its precision and never ends.
    constexpr double LARGEST_EXTENT = 1 << 21;
    /// In letters walked to break the lines, each line walking on to where it may break: a few milliseconds.
    constexpr double MOST_BREAKING_WORK = 4e6;
    const PageOfLetters& page = GetParam();
    std::string text;
    while (text.size() < size_t(page.length))
        text += page.word;
    const std::string html =
        fmt::format(R"(<p style="font-size: {}px; letter-spacing: {}px; word-spacing: {}px">{}</p>)", page.size,
                    page.letterSpacing, page.wordSpacing, text);
    // The verdict is reached from the HTML alone. The view below has to agree with it and stay
    // empty where the page is refused.
    EXPECT_EQ(HtmlView::holds(html), page.isShown);

    const auto view = stage().addChild(make<HtmlView>(320, 205, 1.5));
    view->loadString(html);
    ASSERT_EQ(!view->text().empty(), page.isShown);
    EXPECT_LE(view->pageSize().width + view->pageSize().height, LARGEST_EXTENT);
    // For 30,000 letters without a break the bound allows 133 lines. A thousand such lines would
    // come to 30 million, while 1,500 letters may take over 2,600 lines.
    EXPECT_LE(double(view->lineCount()) * double(longestUnbreakable(view->text())), MOST_BREAKING_WORK);
    host().paint();
}

// The name of each case becomes the end of its test's name, so it has to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sizes, PagesOfLetters, testing::ValuesIn(PAGES_OF_LETTERS),
                         [](const auto& info) { return info.param.name; });

TEST_F(Text, AnHtmlViewLoadsPicturesFromTheWebButNoLocalFile) {
    const QTemporaryDir folder;
    const auto write = [&](const QString& name, const std::string& content) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(content)) > 0);
        return file.fileName().toStdString();
    };
    const std::string picture = write("red.png", redPicture());
    const std::string style = write("red.css", "p { background-color: #FF0000 }");

    const auto view = make<HtmlView>(300, 100);
    for (const std::string scheme : {"", "file://"}) {
        // Tries a style sheet, a picture and a table's background, each by bare path and by file
        // address. Any one of them would turn pixels red if it were read.
        view->loadString("<link rel='stylesheet' type='text/css' href='" + scheme + style + "'><p>a</p><img src='" +
                         scheme + picture + "'><table background='" + scheme + picture + "'><tr><td>b</table>");
        advance(1s);
        EXPECT_EQ(countPixels(*view, RED), 0);
    }
    // The local addresses must not go out as web requests either.
    EXPECT_TRUE(httpLog.empty());

    serve("/red.png", redPicture());
    view->loadString("<img src='http://example.test/red.png'>");
    advance(1s);
    EXPECT_NEAR(countPixels(*view, RED), 400, 45);
    // One request in the log shows that the picture came through the web path and was fetched
    // once.
    EXPECT_EQ(httpLog.size(), 1u);
}

std::string repeated(std::string_view text, int times) {
    std::string repeats;
    for (int time = 0; time < times; ++time)
        repeats += text;
    return repeats;
}

struct StyledPage {
    const char* name;
    std::string html;
    bool isShown;
};

void PrintTo(const StyledPage& page, std::ostream* out) {
    *out << page.name;
}

/// Thirty `<b>` within each other, as often as asked.
std::string nestedBold(int times) {
    return repeated(repeated("<b>", 30) + "x" + repeated("</b>", 30), times);
}

// The cases weigh rules against the elements they could meet: 400 rules over 10 elements pass, 400
// over 1,000 do not. What counts is the last part of a selector, so 500 rules for a tag that the
// page lacks pass over 1,000 elements, and rules for an id pass with 10 elements that have it and
// fail with 200. Long selectors, long lists and many declarations are refused too.
const StyledPage STYLED_PAGES[] = {
    {"AnAdvertsOwnStyles",
     "<style>p { margin: 4px } .offer b, #top { color: red; font-weight: bold } td > i { color: blue }</style>" +
         repeated("<p class='offer'>Buy <b>two</b>, <i>get</i> one free</p>", 60) + nestedBold(2),
     true},
    {"ManyRulesOverFewElements", "<style>" + repeated(".q b{}", 400) + "</style>" + repeated("<b>x</b>", 10), true},
    {"RulesThatMeetNoElement", "<style>" + repeated(".q i{}", 500) + "</style>" + repeated("<b>x</b>", 1000), true},
    {"TooManySelectors", "<style>" + repeated(".q, ", 600) + ".q {}</style><b>x</b>", false},
    {"ALongSelector", "<style>b b b b b b b b b {}</style><b>x</b>", false},
    {"DescendantRulesOverDeepNesting", "<style>" + repeated(".q b{}", 400) + "</style>" + nestedBold(11), false},
    {"DescendantRulesWithinMedia", "<style>@media screen { " + repeated(".q b{}", 400) + " }</style>" + nestedBold(11),
     false},
    {"RulesOfEveryElement", "<style>" + repeated("*{}", 400) + "</style>" + repeated("<b>x</b>", 1000), false},
    {"ManyDeclarations", "<style>b{" + repeated("color:red;", 200) + "}</style>" + repeated("<b>x</b>", 1000), false},
    {"RulesOfAnIdThatFewElementsHave",
     "<style>" + repeated(".q #top{}", 400) + "</style>" + repeated("<b id='top'>x</b>", 10) +
         repeated("<i>x</i>", 1000),
     true},
    {"RulesOfAnIdThatManyElementsHave",
     "<style>" + repeated(".q #top{}", 400) + "</style>" + repeated("<b id='top'>x</b>", 200), false},
};

class StyledPages : public Text, public testing::WithParamInterface<StyledPage> {};

TEST_P(StyledPages, AreRefusedBeforeTheirStylesCostMore) {
    // The bound and the view's own verdict are asked separately, so that neither can drift from
    // the other.
    EXPECT_EQ(boundHtml(GetParam().html).has_value(), GetParam().isShown);
    EXPECT_EQ(HtmlView::holds(GetParam().html), GetParam().isShown);
}

INSTANTIATE_TEST_SUITE_P(Styles, StyledPages, testing::ValuesIn(STYLED_PAGES),
                         [](const auto& info) { return info.param.name; });

TEST_F(Text, EveryFamilyOfAPageIsOneOfTheGamesFaces) {
    QTextDocument page;
    page.setHtml("<span style=\"font-family: 'Comic Note', fantasy\">a</span><font face='Unknown Sans'>b</font>"
                 "<span style='font-family: font_VAG'>c</span><span>d</span>"
                 "<p style='font-family: font_Badaboom, serif'>e</p>");
    ASSERT_TRUE(boundPage(page));
    // Neighbours with equal formats may lie in one fragment, as a and b can once both have the
    // same face. Listing the families for each letter keeps the result free of how the text is
    // split.
    std::vector<QStringList> families; // Of each letter.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            EXPECT_FALSE(format.hasProperty(QTextFormat::FontFamily)) << piece.fragment().text().toStdString();
            for (qsizetype letter = 0; letter < piece.fragment().length(); ++letter)
                families.push_back(format.fontFamilies().toStringList());
        }
    }
    const QStringList arial = familiesOf(font_arial);
    // Unknown families become the face font_arial, and a known one is kept while the generic name
    // after it goes. Text that names no family is left without one.
    EXPECT_THAT(families, ElementsAre(arial, arial, familiesOf(font_VAG), QStringList(), familiesOf(font_Badaboom)));
}

/// Red all over, and small however large.
std::string picturePng(QSize size) {
    QImage picture(size, QImage::Format_Mono);
    // Both entries of the colour table are red, so either value of a bit gives a red pixel, and
    // one bit per pixel keeps even a large picture small.
    picture.setColorTable({qRgb(255, 0, 0), qRgb(255, 0, 0)});
    picture.fill(0);
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return file.toStdString();
}

std::string dataPicture(const std::string& file, int index) {
    // The number after the hash makes the addresses differ although the files are the same, so
    // each counts as a picture of its own.
    return fmt::format("<img src='data:image/png;base64,{}#{}'><br>",
                       QByteArray::fromStdString(file).toBase64().toStdString(), index);
}

TEST_F(Text, APagesPicturesAreUnpackedOffTheGamesThreadWithinABudgetAndShownWithIt) {
    const auto view = stage().addChild(make<HtmlView>(300, 100));
    view->loadString("<p>x</p>" + dataPicture(picturePng({20, 20}), 0));
    EXPECT_EQ(countPixels(*view, RED), 0) << "nothing is unpacked within the turn that lays the page out";
    EXPECT_TRUE(view->pageSize().height < 40) << "nor is the page laid out with it";
    advance(1s);
    EXPECT_NEAR(countPixels(*view, RED), 400, 45);

    // Six pictures of two million pixels each, beyond the pixels of four screens: the first three are kept.
    std::string pictures;
    const std::string file = picturePng({2048, 1024});
    for (int index = 0; index < 6; ++index)
        pictures += dataPicture(file, index);
    view->loadString(pictures);
    advance(1s);
    // Three pictures of 1,024 rows make at least 3,072, and a fourth would bring the page to 4,096
    // or more.
    EXPECT_GE(view->pageSize().height, 3 * 1024);
    EXPECT_LT(view->pageSize().height, 4 * 1024);
}

TEST_F(Text, APageOfOtherScriptsAtManySizesIsRefused) {
    // Seven scripts besides Latin, each of which takes fonts of its own at each size.
    const std::string names = "محمد שלום अमित ܐܦܪܝܡ កញ្ញា 王芳 สมชาย Ivan";
    const auto page = [&](int sizes) {
        // Each paragraph has a size of its own, from 20 pixels up. Were the sizes equal, the fonts
        // of the first would serve the rest and the page would cost no more.
        std::string html;
        for (int size = 0; size < sizes; ++size)
            html += fmt::format("<p style='font-size: {}px'>{}</p>", 20 + size, names);
        return html;
    };
    EXPECT_TRUE(HtmlView::holds(page(1)));
    EXPECT_FALSE(HtmlView::holds(page(3)));

    // Qt tries and refuses each font listed before the one that shapes a script, more of them for N'Ko than for Khmer.
    const auto sizes = [](const char* name, int count) {
        std::string html;
        for (int size = 0; size < count; ++size)
            html += fmt::format("<p style='font-size: {}px'>{}</p>", 20 + size, name);
        return html;
    };
    // The numbers are the exact limits: 12 sizes of the Khmer name pass and 13 do not, and for the
    // N'Ko name the step lies between 6 and 7.
    for (const auto& [name, most] : {std::pair{"កញ្ញា", 12}, {"ߒߞߏ", 6}}) {
        EXPECT_TRUE(HtmlView::holds(sizes(name, most))) << name;
        EXPECT_FALSE(HtmlView::holds(sizes(name, most + 1))) << name;
    }
}

/// Counts the fonts that Qt tries and refuses for a script, which it logs each.
class RefusedFonts {
public:
    // Installing a handler returns the one before it, which the destructor puts back. Qt's
    // messages are counted and not passed on while this object lives.
    RefusedFonts() { m_before = qInstallMessageHandler(&RefusedFonts::count); }
    ~RefusedFonts() { qInstallMessageHandler(m_before); }

    static int counted() { return s_counted; }
    static void reset() { s_counted = 0; }

private:
    static void count(QtMsgType, const QMessageLogContext&, const QString& message) {
        s_counted += message.contains("OpenType support missing");
    }

    // Static because Qt takes a plain function as its handler, which has no object to count in.
    static inline int s_counted = 0;
    QtMessageHandler m_before;
};

TEST_F(Text, NoTextHasQtLookThroughTheSystemsFontsForALetter) {
    const RefusedFonts refused;
    // Each listed font may be tried and refused once. A higher count would mean that Qt went on to
    // the other fonts of the system.
    const qsizetype listed = familiesOf(font_arial).size();
    const auto page = stage().addChild(make<HtmlView>(300, 100));
    for (const char* name : {"ޤާސިމް", "অমিত", "தமிழ்", "अमित", "ܐܦܪܝܡ", "កញ្ញា", "ߒߞߏ", "ਗੁਰਪ੍ਰੀਤ", "ગીતા", "ସୁମିତ୍ରା", "లక్ష్మి",
                             "ಕಾವ್ಯ", "മീര", "නිමල්", "ሰላም"}) {
        for (const Typeface font : {font_Badaboom, font_VAG, font_arial, font_Laconic}) {
            // Starts again for each face, as the bound holds for a single text and not for the
            // sum.
            RefusedFonts::reset();
            addField(name, {.font = font, .size = 30, .color = RED});
            host().paint();
            EXPECT_LE(RefusedFonts::counted(), listed) << name << " in face " << int(font);
        }
        // Sizes that no other text takes, at each of which Qt would look again.
        for (const int size : {37, 41}) {
            RefusedFonts::reset();
            page->loadString(fmt::format("<p style='font-size: {}px'>{}</p>", size, name));
            host().paint();
            EXPECT_LE(RefusedFonts::counted(), listed) << name << " at " << size << " pixels";
        }
    }
}

TEST_F(Text, TheMonitorShowsTheFrameRate) {
    stage().addChild(make<PerformanceMonitor>());
    advance(2100ms);
    EXPECT_TRUE(shows(stage(), "FPS: 30 / 30"));
    // Only the unit is looked for, as the number before it is not fixed.
    EXPECT_TRUE(shows(stage(), " MB"));
}

} // namespace

} // namespace vq
