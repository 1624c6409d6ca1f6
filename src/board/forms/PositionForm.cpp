#include "board/forms/PositionForm.h"

namespace vq {

namespace {

constexpr LabelStyle BID{.box = {35, 15, 85, 33}, .size = 18, .outline = 5};
constexpr LabelStyle LEVERAGE{.box = {128, 15, 33, 33}, .size = 20, .outline = 5, .font = font_Badaboom};
constexpr LabelStyle CAPTION{
    .box = {15, 52, 57, 40}, .size = 12, .outline = 5, .align = TextAlign::Left, .leading = 0.3, .outlineColor = 0};
// The value starts where the caption ends, so that a long figure shortens or shrinks rather than covers it.
constexpr LabelStyle VALUE{.box = {72, 55, 87, 23}, .size = 18, .outline = 5, .letterSpacing = -1, .outlineColor = 0};
constexpr int UP_FRAME = 1;
constexpr int DOWN_FRAME = 2;

} // namespace

PositionForm::PositionForm(std::string_view symbol, uint32_t valueColor) : TradeObjectForm(symbol) {
    m_bidLabel = addLabel(BID);
    m_leverageLabel = addLabel(LEVERAGE);
    addLabel(CAPTION, "Current Value")->setWordWrap(true);
    LabelStyle value = VALUE;
    value.color = valueColor;
    m_currentValueLabel = addLabel(value);
    showDirection({});
}

void PositionForm::showDirection(const BidData& position) {
    skin().child<MovieClip>("bidArrow")->gotoAndStop(position.buyUp ? UP_FRAME : DOWN_FRAME);
}

} // namespace vq
