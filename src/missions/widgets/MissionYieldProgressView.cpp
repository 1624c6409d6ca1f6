/*
 * Shows the goal and the current result of one task as figures that count up or down to their new
 * values, next to a jar and a sell button. Data enters through update, which hands each figure to
 * countTo; the tween then drives setGoalValue and setCurrentValue, and these write the text. Both
 * pick their format by m_goalType, so the type has to be set before a value. The buy-asset label
 * and prefix are read when the object name is set, so they belong before update.
 */
#include "missions/widgets/MissionYieldProgressView.h"

#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "missions/MissionViewEvent.h"
#include "missions/widgets/MissionBillsJar.h"
#include "missions/widgets/MissionButtonWithLabel.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "ui/widgets/Logo.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr Rect GOAL_BOX{0, 0, 124, 77};
constexpr Rect CURRENT_BOX{0, 85, 124, 77};
constexpr Rect BUY_BOX{148, 0, 153, 43};
constexpr uint32_t BOX_COLOR = 0x56C9F6;
constexpr uint32_t BOX_OUTLINE_COLOR = 0x2B2350;
constexpr double BOX_CORNER = 40;
constexpr Rect CAPTION_IN_BOX{12, 7, 100, 20};
constexpr Rect FIGURE_IN_BOX{4, 28, 116, 40};
constexpr Rect BUY_TEXT_IN_BOX{4, 11, 145, 22};
constexpr double LOGO_INSET = 10;
constexpr int LOGO_PADDING = 3;
constexpr double JAR_Y = 50;
constexpr double SELL_BUTTON_Y = 195;

constexpr uint32_t CAPTION_COLOR = 0x005C8B;
constexpr uint32_t GAIN_COLOR = 0x4DD900;
constexpr uint32_t LOSS_COLOR = 0xDA190A;

constexpr double COUNTING_SECONDS_PER_UNIT = 0.3;
constexpr double LONGEST_COUNTING_SECONDS = 0.8;
constexpr double SELL_FADE_SECONDS = 2;

} // namespace

MissionYieldProgressView::MissionYieldProgressView() {
    buildBoxes();
    buildTexts();
    // Inset on both sides, which leaves 133 of the box's 153 for the logo.
    m_logo = addChild(make<Logo>("", BUY_BOX.width - 2 * LOGO_INSET, BUY_BOX.height, LOGO_PADDING));
    m_logo->setX(BUY_BOX.x + LOGO_INSET);
    m_jar = addChild(make<MissionBillsJar>());
    m_jar->setPosition(BUY_BOX.x, JAR_Y);
    buildSellButton();
}

void MissionYieldProgressView::buildBoxes() {
    // The boxes are drawn on the view's own graphics, which lie beneath all its children.
    graphics().lineStyle(2, BOX_OUTLINE_COLOR);
    for (const Rect& box : {GOAL_BOX, CURRENT_BOX, BUY_BOX})
        graphics().beginFill(BOX_COLOR).drawRoundRect(box.x, box.y, box.width, box.height, BOX_CORNER).endFill();
    addPicture(*this, "MissionGoalTrim");
}

void MissionYieldProgressView::buildTexts() {
    const TextFormat caption{font_VAG, 14, CAPTION_COLOR};
    m_goalLabel = addLabel(*this, caption, CAPTION_IN_BOX, "goal:");
    m_goalField = addLabel(*this, {font_VAG, 29, 0x06547C, TextAlign::Center}, FIGURE_IN_BOX, "$0");

    // Caption and figure have the same place within both boxes, so the rectangles are just moved
    // by the box's corner.
    m_currentLabel = addLabel(*this, caption, CAPTION_IN_BOX.translated(CURRENT_BOX.topLeft()), "current");
    m_currentField = addLabel(*this, {font_VAG, 24, GAIN_COLOR, TextAlign::Center},
                              FIGURE_IN_BOX.translated(CURRENT_BOX.topLeft()), "$0");
    m_currentField->setFilters(raisedText(0x083539, 5));

    m_buyLabel = addLabel(*this, {font_VAG, 14, CAPTION_COLOR, TextAlign::Center},
                          BUY_TEXT_IN_BOX.translated(BUY_BOX.topLeft()), "buy Cooper");
}

void MissionYieldProgressView::buildSellButton() {
    m_sellButton = addChild(make<MissionButtonWithLabel>());
    m_sellButton->setName("missionSellBtn");
    m_sellButton->setY(SELL_BUTTON_Y);
    // Invisible and disabled, to match the initial m_sellButtonVisible of false.
    // setSellButtonVisible returns early for an unchanged value and would not correct a
    // difference.
    m_sellButton->setAlpha(0);
    m_sellButton->setEnabled(false);
    forwardClick(*m_sellButton, this, MissionViewEvent::MISSION_VIEW_SELL_CLICK);
}

void MissionYieldProgressView::update(TaskState state, const std::string& goalType, int goal,
                                      const std::string& buyTradeObjectName, const std::string& logoPath,
                                      double current, double progress) {
    using Self = MissionYieldProgressView;
    m_buyLabel->setVisible(state == TaskState::Empty);
    // The button needs an open position as well as a full jar; a NaN progress compares false and
    // keeps it hidden.
    setSellButtonVisible(state == TaskState::InProgress && progress >= 1);
    // Assigned directly, before the counting starts, because the value setters read it with each
    // step. Going through setGoalType would first cut the old figures to whole numbers.
    m_goalType = goalType;
    m_logo->setPath(logoPath);
    setBuyTradeObjectName(buyTradeObjectName);
    countTo(property<&Self::goalValue, &Self::setGoalValue>, goal);
    countTo(property<&Self::currentValue, &Self::setCurrentValue>, current);
    m_jar->setProgress(progress);
}

void MissionYieldProgressView::countTo(Property figure, double value) {
    // Stops the count of this figure alone; the other one goes on.
    removeTweens(*this, figure);
    // The difference is floored before its sign is dropped: going up by 0.4 gives 0 steps, going
    // down by 0.4 gives 1.
    const double steps = std::abs(std::floor(value - figure.get(*this)));
    // Catches 0 and NaN. The figures start as NaN, so the first value is set at once without
    // counting.
    if (!isTruthy(steps))
        return figure.set(*this, value);
    // Two steps take 0.6 s; three would take 0.9 s and are held to 0.8 s, as is any greater
    // distance.
    const double seconds = std::min(steps * COUNTING_SECONDS_PER_UNIT, LONGEST_COUNTING_SECONDS);
    tween(*this).to(figure, value).seconds(seconds).ease(Ease::Linear);
}

void MissionYieldProgressView::setGoalLabel(std::string text) {
    m_goalLabel->setText(std::move(text));
}

void MissionYieldProgressView::setCurrentLabel(std::string text) {
    m_currentLabel->setText(std::move(text));
}

void MissionYieldProgressView::setSellButtonLabel(std::string text) {
    m_sellButton->setLabel(std::move(text));
}

void MissionYieldProgressView::setBuyTradeObjectName(const std::string& name) {
    m_buyLabel->setText(name.empty() ? m_buyAssetLabel : m_buyAssetPrefix + name);
}

void MissionYieldProgressView::setGoalValue(double value) {
    // NaN equals nothing, not even itself, so a stored NaN lets the next value through to be
    // written.
    if (std::exchange(m_goalValue, value) == value)
        return;
    constexpr int MINUS = StringUtils::CURRENCY_SIGN_MINUS;
    // With any other type the field keeps the text it has.
    if (m_goalType == GOAL_TYPE_COINS)
        FigureForms::showCurrency(*m_goalField, value, "$", MINUS | StringUtils::CURRENCY_USE_COMMA,
                                  StringUtils::ALL_DECIMALS);
    else if (m_goalType == GOAL_TYPE_CHANGE)
        FigureForms::showPercent(*m_goalField, value, "%", MINUS, StringUtils::ALL_DECIMALS);
}

void MissionYieldProgressView::setCurrentValue(double value) {
    // The colour turns at -1, not at 0: a result of -0.5 still has the gain colour, -1 has the
    // loss colour.
    m_currentField->setTextColor(value > -1 ? GAIN_COLOR : LOSS_COLOR);
    if (std::exchange(m_currentValue, value) == value)
        return;
    constexpr int MINUS = StringUtils::CURRENCY_SIGN_MINUS;
    // Unlike the goal, the running result has fixed decimals, none for coins and two for a
    // percentage, which keeps its length steady while it counts.
    if (m_goalType == GOAL_TYPE_COINS)
        FigureForms::showCurrency(*m_currentField, value, "$", MINUS | StringUtils::CURRENCY_USE_COMMA, 0);
    else if (m_goalType == GOAL_TYPE_CHANGE)
        FigureForms::showPercent(*m_currentField, value, "%", MINUS, 2);
}

void MissionYieldProgressView::setGoalType(const std::string& type) {
    if (std::exchange(m_goalType, type) == type)
        return;
    // Leaving NaN behind makes the setter see a change and write the text in the new format, even
    // if the number stays the same. 12.7 comes back as 12.
    setGoalValue(toInt(std::exchange(m_goalValue, NOT_A_NUMBER)));
    setCurrentValue(toInt(std::exchange(m_currentValue, NOT_A_NUMBER)));
}

void MissionYieldProgressView::setSellButtonVisible(bool visible) {
    // Without this each update would start the two-second fade again.
    if (std::exchange(m_sellButtonVisible, visible) == visible)
        return;
    removeTweens(*m_sellButton);
    // Takes effect at once, so a button that is fading out can no longer be clicked.
    m_sellButton->setEnabled(visible);
    tween(*m_sellButton).to(prop::alpha, visible ? 1 : 0).seconds(SELL_FADE_SECONDS);
}

} // namespace vq
