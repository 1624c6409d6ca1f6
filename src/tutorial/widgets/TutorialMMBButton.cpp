/*
 * Draws the button's states anew from each label, so that plate and clickable area fit the text.
 * The label field in the up state is the only place where the text is kept, and text() finds it
 * there by name.
 */
#include "tutorial/widgets/TutorialMMBButton.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/text/TextField.h"

namespace vq {

namespace {

constexpr const char* LABEL_NAME = "label";
constexpr Rect SLICE_GRID{24, 0, 90, 40};
constexpr TextFormat LABEL_FORMAT{.font = font_Badaboom, .size = 30, .color = 0xFFFFFF, .align = TextAlign::Center};
constexpr GlowFilter LABEL_OUTLINE{.color = 0xB7570B, .blurX = 8, .blurY = 8, .strength = 30};
constexpr Point LABEL_PLACE{30, 17};
constexpr double LABEL_MARGINS = 70;
constexpr ColorTransform LIT{.redOffset = 24, .greenOffset = 24, .blueOffset = 24};

Ref<Sprite> makeLook(const std::string& text) {
    const auto look = make<Sprite>();
    const auto plate = look->addChild(make<ScaleBitmap>(makeSymbol("TutorialAsset_MMB1_btn_bg"), SLICE_GRID));
    const auto label = look->addChild(make<TextField>(LABEL_FORMAT, text));
    label->setName(LABEL_NAME);
    label->setAutoSize(AutoSize::Left);
    label->setPosition(LABEL_PLACE);
    label->setFilters({LABEL_OUTLINE});
    // The plate follows the measured text: a label 60 wide gives a plate of 130, with 30 before
    // the text and 40 after it.
    plate->setWidth(label->textWidth() + LABEL_MARGINS);
    return look;
}

} // namespace

TutorialMMBButton::TutorialMMBButton(const std::string& text) {
    // Gives the button an up state from the start, which text() relies on.
    setText(text);
}

const std::string& TutorialMMBButton::text() const {
    return upState().as<Sprite>()->child<TextField>(LABEL_NAME)->text();
}

void TutorialMMBButton::setText(const std::string& text) {
    const auto plain = makeLook(text);
    // The colour change applies to a whole look, so the over state needs a copy of its own, while
    // the other three states can share one.
    const auto lit = makeLook(text);
    lit->setColorTransform(LIT);
    setUpState(plain);
    setOverState(lit);
    setDownState(plain);
    setHitTestState(plain);
}

} // namespace vq
