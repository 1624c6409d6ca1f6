/*
 * Builds a tooltip with an optional close button and an optional action button on top of the
 * shared bubble. show() makes the buttons before it calls present(), because present() runs
 * layOut(), which reserves room for the action button and places both.
 */
#include "ui/tooltips/TooltipActivity.h"

#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

#include <cmath>

namespace vq {

namespace {

constexpr uint32_t TEXT_COLOR = 0x005795;
constexpr double TEXT_SIZE = 18;
constexpr Point TEXT_INSET{10, 20};
constexpr double VERTICAL_PADDING = 46;
constexpr Point CLOSE_FROM_TOP_RIGHT{-20, -6};
constexpr Size ACTION_SIZE{100, 39};
constexpr uint32_t ACTION_COLOR = 0x00CC00;
constexpr double ACTION_CORNER = 15;
constexpr double ACTION_ROOM = 40;
constexpr double ACTION_FROM_BOTTOM = 55;

} // namespace

TooltipActivity::TooltipActivity(Sprite* container, const Rect& bounds, double width)
    : TooltipBubble(container, bounds, {.symbol = SkinAssets::TOOLTIP_ACTIVITY, .arrow = {47, 35}, .corner = 27},
                    AssetFactory::TextFieldWithStroke(font_VAG, TEXT_COLOR, TEXT_SIZE, "", 0, 0, TextAlign::Center)),
      m_maxWidth(width) {
    // The base constructor has turned word wrap on, so this width decides where lines break: 180
    // for the default width of 200.
    textField().setWidth(width - 2 * TEXT_INSET.x);
}

void TooltipActivity::show(const TooltipData& data, double time) {
    buildButtons(data);
    present(data, time);
}

void TooltipActivity::buildButtons(const TooltipData& data) {
    // The bubble can be shown again, so the buttons of the last call go first. A member left null
    // tells layOut that there is no such button.
    for (Ref<DisplayObject>* button : {&m_closeButton, &m_actionButton}) {
        if (*button)
            std::exchange(*button, nullptr)->removeFromParent();
    }
    if (data.closeButtonVisible)
        m_closeButton = addChild(makeButtonSymbol(SkinAssets::TOOLTIP_ACTIVITY_CLOSE_BUTTON));
    if (!data.actionButtonLabel.empty())
        m_actionButton = addChild(
            AssetFactory::GlossyButtonWithStrokedText(ACTION_SIZE.width, ACTION_SIZE.height, ACTION_COLOR,
                                                      ACTION_CORNER, data.actionButtonLabel, font_Badaboom, TEXT_SIZE));
}

void TooltipActivity::layOut() {
    // A text 20 high without an action button asks for 20 + 46 = 66. Beside its arrow, shapeBody
    // makes the body at least 2 * 27 + 47 = 101 high, so `spare` becomes 17.5.
    const double height = textField().textHeight() + VERTICAL_PADDING + (m_actionButton ? ACTION_ROOM : 0);
    const Rect body = shapeBody({m_maxWidth, height});
    // Beside its arrow, the body of a short text is higher than that text needs.
    const double spare = (body.height - height) / 2;
    textField().setPosition(body.x + TEXT_INSET.x, body.y + TEXT_INSET.y + spare);
    if (m_closeButton)
        m_closeButton->setPosition(Point{body.right(), body.top()} + CLOSE_FROM_TOP_RIGHT);
    if (m_actionButton)
        m_actionButton->setPosition(body.x + std::floor((body.width - ACTION_SIZE.width) / 2),
                                    body.bottom() - ACTION_FROM_BOTTOM);
}

} // namespace vq
