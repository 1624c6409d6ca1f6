/*
 * Sizes a bubble to its text, with larger type and a wider limit on mobile. writeText() fits the
 * field to the text, and layOut() then shapes the body and the border around that field.
 */
#include "ui/tooltips/TooltipSimple.h"

#include "core/config/Config.h"
#include "runtime/display/Shape.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr double TEXT_SIZE = 12;
constexpr double MOBILE_TEXT_SIZE = 24;
constexpr double MAX_WIDTH = 200;
constexpr double MOBILE_MAX_WIDTH = 300;
constexpr double TEXT_SLACK = 6;
constexpr double TEXT_INSET = 6;
constexpr double PADDING = 18;
constexpr double FADE_SECONDS = 1;
constexpr uint32_t TEXT_BORDER_COLOR = 0x232A6E;

Ref<TextField> makeText() {
    return AssetFactory::TitleTextField(font_VAG, 0xFFFFFF, Config::isMobile() ? MOBILE_TEXT_SIZE : TEXT_SIZE, "", 0,
                                        0);
}

} // namespace

TooltipSimple::TooltipSimple(Sprite* container, const Rect& bounds)
    : TooltipBubble(container, bounds, {.symbol = SkinAssets::TOOLTIP_SIMPLE, .arrow = {10, 6}, .corner = 5},
                    makeText()),
      m_maxWidth(Config::isMobile() ? MOBILE_MAX_WIDTH : MAX_WIDTH),
      m_textBorder(addChild(make<Shape>())) {}

void TooltipSimple::show(const TooltipData& data, double) {
    present(data, FADE_SECONDS);
}

void TooltipSimple::writeText(std::string text) {
    // Back to the full limit before measuring, or a long text after a short one would be laid out
    // in the narrow field left by the last call.
    textField().setWidth(m_maxWidth);
    textField().setText(std::move(text));
    textField().setWidth(textField().textWidth() + TEXT_SLACK);
}

void TooltipSimple::layOut() {
    TextField& field = textField();
    // A text 80 wide has a field of 86 and a body of 98, which leaves 6 px on either side of the
    // field.
    const Rect body = shapeBody({field.textWidth() + PADDING, field.textHeight() + PADDING});
    field.setPosition(body.x + TEXT_INSET, body.y + TEXT_INSET);
    const Rect box = field.bounds();
    // The shape is reused, so the old border has to be cleared first.
    m_textBorder->graphics().clear().lineStyle(0, TEXT_BORDER_COLOR).drawRect(box.x, box.y, box.width, box.height);
}

} // namespace vq
