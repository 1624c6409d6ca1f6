/*
 * Draws a speech bubble's button anew whenever its text is set. A face is a sprite with a sliced
 * plate behind an outlined label, and the plate is as wide as the label needs. The constructor
 * goes through setText() too, so the states exist from the start.
 */
#include "ui/widgets/TutorialSBButton.h"

#include "core/config/Config.h"
#include "runtime/art/Symbols.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/text/TextField.h"
#include "ui/skin/PressedLook.h"

namespace vq {

namespace {

constexpr Rect SLICE_GRID{30, 22, 60, 2};
constexpr double LABEL_SIZE = 20;
constexpr double MOBILE_LABEL_SIZE = 28;
constexpr double LABEL_SLACK = 6;
constexpr GlowFilter LABEL_OUTLINE{.color = 0x006773, .blurX = 6, .blurY = 6, .strength = 20};

Ref<Sprite> makeFace(std::string_view symbol, const std::string& text) {
    const double size = Config::isMobile() ? MOBILE_LABEL_SIZE : LABEL_SIZE;
    const auto face = make<Sprite>();
    const auto plate = face->addChild(make<ScaleBitmap>(makeSymbol(symbol), SLICE_GRID));
    const auto label =
        face->addChild(make<TextField>(TextFormat{.font = font_Badaboom, .size = size, .color = 0xFFFFFF}, text));
    label->setAutoSize(AutoSize::Left);
    label->setFilters({LABEL_OUTLINE});
    // Sets the label a little above the middle: 15 spare pixels give (15 - 2) >> 1 = 6.
    label->setPosition(size, (toInt(plate->height() - label->textHeight()) - 2) >> 1);
    // Follows the measured text: 80 wide at size 20 gives 80 + 40 + 6 = 126.
    plate->setWidth(label->textWidth() + 2 * size + LABEL_SLACK);
    return face;
}

} // namespace

TutorialSBButton::TutorialSBButton(std::string text) {
    setText(std::move(text));
}

void TutorialSBButton::setText(std::string text) {
    m_text = std::move(text);
    const auto up = makeFace("TutorialAsset_SB_btn_bg_up", m_text);
    setUpState(up);
    setOverState(makeFace("TutorialAsset_SB_btn_bg_over", m_text));
    setDownState(pressedLook(makeFace("TutorialAsset_SB_btn_bg_up", m_text)));
    // The up face doubles as the click area, which so grows with the label.
    setHitTestState(up);
}

} // namespace vq
