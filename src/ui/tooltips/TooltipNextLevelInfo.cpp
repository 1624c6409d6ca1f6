/*
 * Builds a fixed panel of four rows, each with an icon, a label and a value, and fades it in with
 * the figures of a level. The constructor makes all the parts once and keeps only the value
 * fields, which fill() rewrites at each showing that brings a TooltipNextLevelData.
 */
#include "ui/tooltips/TooltipNextLevelInfo.h"

#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/model/EvolutionVO.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr double ARROW_HEIGHT = 6;
constexpr Point FIRST_ICON{15, 20};
constexpr double ICON_GAP = 5;
// buildRow() indexes this by row, so another row needs another entry.
constexpr double ROW_Y[] = {25, 58, 90, 125};
constexpr double ROW_HEIGHT = 24;
constexpr double LABEL_X = 45;
constexpr double LABEL_WIDTH = 175;
constexpr double VALUE_X = 216;
/// The value pill of the background art ends at x 296; its round end keeps the text 8 px further in, so that a value
/// too long for the pill ("Coming soon") shrinks inside it instead of running out.
constexpr double VALUE_PILL_RIGHT = 296;
constexpr double VALUE_END_INSET = 8;
// 296 - 8 - 216 = 72 px.
constexpr double VALUE_WIDTH = VALUE_PILL_RIGHT - VALUE_END_INSET - VALUE_X;
constexpr double TEXT_SIZE = 14;
// A bid of 99,999 is still written out with commas; from 100,000 on the short forms are allowed.
constexpr double SMALLEST_SHORTENED_BID = 100'000;
constexpr int SHORTENED =
    StringUtils::CURRENCY_USE_KILO | StringUtils::CURRENCY_USE_MEGA | StringUtils::CURRENCY_USE_BILLION;

std::string lexiconText(const char* key) {
    return Lexicon::get(std::string("nextLevelTooltip.") + key);
}

Ref<TextField> makeCell(std::string text, Point position, double width) {
    const auto field = AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, TEXT_SIZE, text, 0, 0, TextAlign::Left);
    field->setPosition(position);
    field->setSize(width, ROW_HEIGHT);
    return field;
}

} // namespace

// The figures are copied, so a later change to the level does not reach a record already made.
TooltipNextLevelData::TooltipNextLevelData(const EvolutionVO& level)
    : levelID(level.number), bonus(level.cashValue), maxBid(level.maxInvestment), maxPower(level.maxLeverage) {}

TooltipNextLevelInfo::TooltipNextLevelInfo(Sprite* container) : m_container(container) {
    buildBackground();
    m_level = buildRow(0, "LEVEL_LABEL");
    m_bonus = buildRow(1, "BONUS_LABEL");
    m_maxBid = buildRow(2, "MAX_BID_LABEL");
    m_maxPower = buildRow(3, "MAX_POWER_LABEL");
}

void TooltipNextLevelInfo::buildBackground() {
    const auto skin = addChild(makeSymbol(SkinAssets::TOOLTIP_SIMPLE));
    const auto center = skin->child("center");
    // The three pieces together are BACK_WIDTH less one center width: a center of 10 gives 150 +
    // 10 + 150 = 310.
    const double sideWidth = BACK_WIDTH / 2 - center->width();
    skin->child("left")->setSize(sideWidth, BACK_HEIGHT);
    center->setHeight(BACK_HEIGHT + ARROW_HEIGHT);
    center->setX(sideWidth);
    skin->child("right")->setSize(sideWidth, BACK_HEIGHT);
    skin->child("right")->setX(sideWidth + center->width());

    skin->setRotation(180); // The art's arrow points down.
    // The half turn about the origin carries the art to negative x and y. Moving it by its full
    // width and by 164 + 6 = 170 brings its top left corner back to the origin.
    skin->setPosition(2 * sideWidth + center->width(), BACK_HEIGHT + ARROW_HEIGHT);
    addChild(makeSymbol("TooltipNextLevelBack"));
}

Ref<TextField> TooltipNextLevelInfo::buildRow(int row, const char* labelKey) {
    const auto icon = addChild(makeSymbol(SkinAssets::TOOLTIP_ICONS));
    // Frames count from 1, rows from 0.
    icon->gotoAndStop(row + 1);
    // The height is read after the frame is chosen. Icons 24 high would stand at y 20, 49, 78 and
    // 107.
    icon->setPosition(FIRST_ICON.x, FIRST_ICON.y + (icon->height() + ICON_GAP) * row);
    addChild(makeCell(lexiconText(labelKey), {LABEL_X, ROW_Y[row]}, LABEL_WIDTH));
    return addChild(makeCell("", {VALUE_X, ROW_Y[row]}, VALUE_WIDTH));
}

void TooltipNextLevelInfo::show(const TooltipData& data, double time) {
    if (shown() || !m_container)
        return;
    // A record of another type still shows the panel, with its earlier values and place.
    if (const auto* level = dynamic_cast<const TooltipNextLevelData*>(&data)) {
        fill(*level);
        setPosition(data.position.value_or(position()));
    }
    m_container->addChild(this);
    // The last showing may have left any alpha behind, so each fade starts again from 0.
    setAlpha(0);
    tween(*this).to(prop::alpha, 1).seconds(time);
}

void TooltipNextLevelInfo::fill(const TooltipNextLevelData& level) {
    if (level.levelID < 0) {
        for (const Ref<TextField>& field : {m_level, m_bonus, m_maxBid, m_maxPower})
            field->setText(lexiconText("COMING_SOON_MSG"));
        return;
    }
    const int bidMode = level.maxBid >= SMALLEST_SHORTENED_BID ? SHORTENED : StringUtils::CURRENCY_USE_COMMA;
    m_level->setText(std::to_string(level.levelID));
    FigureForms::showCurrency(*m_bonus, level.bonus, "$", StringUtils::CURRENCY_USE_COMMA, 0);
    FigureForms::showCurrency(*m_maxBid, level.maxBid, "$", bidMode, 0);
    // Dividing by 100.0 keeps the fraction: 250 percent becomes 2.5, where whole numbers would
    // give 2.
    m_maxPower->setText(numberToText(level.maxPower / 100.0));
}

} // namespace vq
