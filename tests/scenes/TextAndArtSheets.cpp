/*
 * Draws two sheets straight on the stage, without any game around them: one of text fields and
 * HTML, one of symbols built from SVG. Every item has a fixed place, so a change in rendering
 * shows up as a difference in one spot of the picture. The symbols are defined inside the test
 * before anything is made from them, since they are looked up by name. Hovering and typing go
 * through the same input path as a player's, which is why they come after the item they act on is
 * placed.
 */
#include "runtime/art/Symbols.h"
#include "runtime/text/HtmlView.h"
#include "runtime/text/PerformanceMonitor.h"
#include "runtime/text/TextField.h"
#include "support/HeadlessTest.h"

namespace vq {

namespace {

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t INK = 0x2B2350;
constexpr uint32_t NAVY = 0x27408B;
constexpr uint32_t SUN = 0xFCE640;

// The darker base reaches from 7 to 55. The up face covers 1 to 49 and leaves 6 units of it
// showing, the down face covers 4 to 52 and leaves 3, so the button seems to sink. The empty text
// element is the child named label that the test fills in.
constexpr const char* BUTTON = R"svg(
<svg viewBox="0 0 150 56" data-button="" stroke="#2B2350" stroke-width="2">
    <rect x="1" y="7" width="148" height="48" rx="16" fill="#2A8A2E"/>
    <rect data-name="up" x="1" y="1" width="148" height="48" rx="16" fill="url(#green)"/>
    <rect data-name="over" x="1" y="1" width="148" height="48" rx="16" fill="url(#green-over)"/>
    <rect data-name="down" x="1" y="4" width="148" height="48" rx="16" fill="url(#green-down)"/>
    <text data-name="label" y="8" data-width="150" data-height="38" font-family="font_Badaboom" font-size="30"
          fill="#FFF" stroke="#2B2350" stroke-width="4" text-anchor="middle"/>
</svg>)svg";

// The star and the coin move between keys at frames 1 and 13, while the word appears from frame 10
// on. It is drawn twice, a thick outline first and the coloured fill above it, so that the outline
// does not eat into the letters.
constexpr const char* REWARD = R"svg(
<svg viewBox="-70 -70 140 160" fill="#2B2350" stroke="#2B2350" stroke-width="2" stroke-linejoin="round">
    <g data-keys="1: rotation 0 alpha 0.2; 13: rotation 90 alpha 1">
        <path d="M0,-66 L14,-14 66,0 14,14 0,66 -14,14 -66,0 -14,-14Z" fill="url(#violet)"/>
    </g>
    <g data-keys="1: scale 0.3; 13: scale 1.4 easeOutBack"><use href="#coin"/></g>
    <g data-frame="10-13" transform="translate(0 86) scale(0.26) skewX(-8)" font-family="font_Badaboom"
       font-size="100" text-anchor="middle">
        <text stroke-width="16">BONUS</text>
        <text fill="url(#yellow)" stroke="none">BONUS</text>
    </g>
</svg>)svg";

// The slice leaves margins of 26 units around a middle of 28, which add up to 80. Both rounded
// corners end within that margin, the outer at 1 + 22 and the inner at 9 + 14, so stretching the
// middle does not distort them.
constexpr const char* PANEL = R"svg(
<svg viewBox="0 0 80 80" data-slice="26 26 28 28" stroke="#2B2350" stroke-width="2">
    <rect x="1" y="1" width="78" height="78" rx="22" fill="#FFB820"/>
    <rect x="9" y="9" width="62" height="62" rx="14" fill="url(#cream)"/>
</svg>)svg";

class TextAndArtSheets : public HeadlessTest {
protected:
    TextAndArtSheets() { stage().setColor(NAVY); }

    template <class T>
    Ref<T> place(Ref<T> view, double x, double y) {
        view->setPosition(x, y);
        return stage().addChild(view);
    }

    /// A field on a darker ground that shows its box.
    Ref<TextField> addField(const Rect& box, const TextFormat& format, const std::string& text = "") {
        // The ground takes exactly the field's box, so text that leaves its field shows against
        // the stage's own colour.
        stage().graphics().beginFill(INK).drawRect(box.x, box.y, box.width, box.height).endFill();
        const auto field = place(make<TextField>(format, text), box.x, box.y);
        field->setSize(box.width, box.height);
        return field;
    }
};

TEST_F(TextAndArtSheets, Text) {
    double y = 20;
    for (const Typeface font : {font_Badaboom, font_VAG, font_arial, font_Laconic}) {
        addField({20, y, 984, 40}, {font, 30, WHITE}, "Buy UP and win $1,250,000 (+3.75%) Zoë Иван Ελένη שלום");
        y += 48;
    }
    for (const TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
        // Counts on Left, Center and Right being 0, 1 and 2, which puts the boxes at 20, 354 and
        // 688, the columns of the row below.
        const Rect box = {20 + 334.0 * int(align), 220, 316, 110};
        addField(box, {.size = 18, .color = WHITE, .align = align, .leading = 3},
                 "Pick a market, set your bid and power play, and sell while your position is in the green.")
            ->setWordWrap(true);
    }
    addField({20, 346, 316, 30}, {.size = 20, .color = WHITE, .indent = 30, .letterSpacing = 4}, "Indented, spaced");
    addField({354, 346, 316, 30}, {.size = 20, .color = WHITE}, "A line that is too long for its box shrinks");

    const auto input = addField({688, 346, 316, 30}, {font_arial, 20, WHITE});
    input->setInput(true);
    // The tap gives the field the focus; without it the typed text would have nowhere to go.
    tap(*input);
    type("Typed by the player");

    const auto html = addField({20, 392, 984, 50}, {font_arial, 22, WHITE});
    html->setStyleSheet({.link = {.color = 0x7FDAFF}, .hover = {.underline = true}});
    html->setHtmlText("<b>Bold</b>, <i>italic</i>, <u>underlined</u>, <font color='#FCE640' size='36' "
                      "face='font_Badaboom'>big &amp; yellow</font> and <a href='event:store'>a hovered link</a>");
    // The link's bounds are in the field's own coordinates and exist once the text is laid out, so
    // they are read last and converted for the pointer.
    hover(html->localToGlobal(html->linkBounds().center()));

    const auto title = addField({20, 458, 480, 90}, {font_Badaboom, 80, SUN, TextAlign::Center}, "Level up!");
    title->setFilters({GlowFilter{.color = 0, .blurX = 8, .blurY = 8, .strength = 32},
                       DropShadowFilter{.distance = 5, .angle = 70, .blurX = 0, .blurY = 0}});
    place(make<HtmlView>(480, 200, 1.5), 524, 458)
        ->loadString("<center><h2 style='color:#8E55E8'>An advert</h2>with <b>styled</b> text and "
                     "<a href='https://example.test'>a link</a></center>");
    place(make<PerformanceMonitor>(), 20, 570);
    advance(1100ms);
    shoot("runtime-text");
}

TEST_F(TextAndArtSheets, Clips) {
    defineSymbol("button", BUTTON);
    defineSymbol("reward", REWARD);
    defineSymbol("panel", PANEL);

    // Stops at frames 1, 4, 7, 10 and 13, so the last two of the five show the word.
    for (int step = 0; step < 5; ++step)
        place(makeSymbol("reward"), 110 + 200 * step, 110)->gotoAndStop(1 + 3 * step);
    place(makeButtonSymbol("button"), 40, 250)->child<TextField>("label")->setText("Up");
    place(makeButtonSymbol("button"), 220, 250)->child<TextField>("label")->setText("Over");
    // Lies inside the second button, which covers 220 to 370 across and 250 to 306 down; the first
    // one ends at 190 and stays up.
    hover(Point{290, 270});

    place(makeSymbol("panel"), 40, 360);
    place(makeSymbol("panel"), 150, 360)->setSize(400, 80);
    place(makeSymbol("panel"), 580, 360)->setSize(400, 340);
    // The corner and the size are multiples of the panel's 80 units, so a pattern counted from the
    // stage's origin fills the area with 5 by 3 whole tiles.
    stage().graphics().beginBitmapFill(*symbolBitmapData("panel")).drawRect(80, 480, 400, 240).endFill();
    shoot("runtime-clips");
}

} // namespace

} // namespace vq
