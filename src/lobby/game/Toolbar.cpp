/*
 * Shows the player's coins, total, power play, experience and level, and opens the shop and
 * portfolio popups. The constructor places the parts and the click listeners, then draws once from
 * the data at hand. From resume() to resign() the Model's events drive the redraws: the general
 * change redraws the figures, the other two the portfolio badge and the power play countdown.
 * While the tutorial mocks its data, the same drawing code is fed with the tutorial's figures.
 */
#include "lobby/game/Toolbar.h"

#include "core/config/Config.h"
#include "core/config/Constants.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "core/text/TimeFormatter.h"
#include "data/commands/LocalActionSendUserStatistic.h"
#include "data/model/EvolutionModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "runtime/art/MovieClip.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "store/StoreCommands.h"
#include "ui/controls/ProgressBar.h"
#include "ui/skin/SkinAssets.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/tooltips/TooltipManager.h"
#include "ui/tooltips/TooltipNextLevelInfo.h"

#include <cmath>

namespace vq {

namespace {

constexpr double COUNTDOWN_HIDDEN_Y = 10;
constexpr double COUNTDOWN_SHOWN_Y = 40;
constexpr double DEVICE_COUNTDOWN_INSET = 18;
constexpr double WEB_COUNTDOWN_INSET = 24;
constexpr Point INFO_ICON_PLACE{590, 21};
constexpr double NEXT_LEVEL_INFO_INSET = 155;
constexpr double NEXT_LEVEL_INFO_Y = 55;
constexpr double PULSE_SCALE = 1.2;
constexpr int LAST_LEVEL_ID = 80;
/// The coins and the total read in full, their type drawn down to this share of its size before a short form stands in.
constexpr double MONEY_NARROWEST = 0.7;

struct ButtonTooltip {
    const char* button;
    const char* text;
};

constexpr ButtonTooltip BUTTON_TOOLTIPS[] = {
    {"portfolioButton", "Open Portfolio"},
    {"buyCoinsButton", "Buy more coins NOW!"},
    {"buyLeverageButton", "Buy more power play NOW!"},
};

bool isAllowed(const char* setting) {
    return isTruthy(Config::Instance().getValueFor(setting).toNumber());
}

/// The experience at which the level began.
double xpFloorOf(const Value& level) {
    // A level's xpValue is where it ends, so level 5 begins at the xpValue of level 4.
    return Universe::shared().getLevelByValue(level["number"].toInt() - 1)["xpValue"].toNumber();
}

/// The highest level has no goal beyond it: its tooltip promises what comes next, and its bar counts nothing.
Ref<EvolutionVO> nextLevel() {
    const EvolutionModel& levels = EvolutionModel::instance();
    // At id 79 this still gives level 80; from 80 on there is none.
    if (levels.currentId() >= LAST_LEVEL_ID)
        return nullptr;
    return levels.getEvolutionByLevelId(levels.currentId() + 1);
}

std::string ratioText(double part, double whole) {
    return numberToText(part) + "/" + numberToText(whole);
}

} // namespace

Toolbar::Toolbar()
    : m_countdown(addChild(makeSymbol("leverage_countdown_timer"))), m_art(addChild(makeSymbol("asset_toolbar"))) {
    // The toolbar's shadow falls on the web layout's options bar, whose buttons must stay within reach.
    setMouseEnabled(false);
    m_art->setMouseEnabled(false);
    // On the device the options bar takes the wordmark's place.
    m_art->child("wordmark")->setVisible(!Config::isMobile());
    for (const char* money : {"balanceTF", "coinsTF"})
        m_art->child<TextField>(money)->setFigureNarrowing(MONEY_NARROWEST);

    buildCountdown();
    m_leverageBar = buildProgressBar("leverageProgressArea", "asset_leverageProgressBar");
    // This area only lent its place and width to the bar. levelProgressArea is kept, as it catches
    // the pointer for the tooltip.
    m_art->child("leverageProgressArea")->setVisible(false);
    m_levelBar = buildProgressBar("levelProgressArea", "asset_levelProgressBar");
    buildNextLevelInfo();
    wireButtons();
    handlePortfolioCountChange();
    // Has to come after the parts above, since it fills both bars and moves the info icon. With no
    // data yet it leaves the bars at 0.
    handleModelChange();
}

void Toolbar::buildCountdown() {
    const double inset = Config::isMobile() ? DEVICE_COUNTDOWN_INSET : WEB_COUNTDOWN_INSET;
    m_countdown->setPosition(m_art->child("leverageProgressArea")->x() - inset, COUNTDOWN_HIDDEN_Y);
    m_countdown->setVisible(false);
    m_countdown->ignorePointer();
}

// The lower edge of the countdown when fully out, whether or not it is out at the moment.
double Toolbar::countdownBottom() const {
    return COUNTDOWN_SHOWN_Y + m_countdown->height();
}

Ref<ProgressBar> Toolbar::buildProgressBar(const char* areaName, const std::string& symbolPrefix) {
    const Ref<DisplayObject> area = m_art->child(areaName);
    const auto bar = make<ProgressBar>(area->width(), makeSymbol(symbolPrefix + "Mid"),
                                       makeSymbol(symbolPrefix + "Left"), makeSymbol(symbolPrefix + "Right"));
    bar->setPosition(area->position());
    bar->setValue(0);
    // At the area's index the bar lies just beneath it, so the level area stays on top to take the
    // pointer.
    m_art->addChildAt(bar, m_art->getChildIndex(area));
    return bar;
}

void Toolbar::buildNextLevelInfo() {
    m_infoIcon = m_art->addChild(makeSymbol(SkinAssets::QUESTION_MARK_ICON));
    m_infoIcon->setPosition(INFO_ICON_PLACE);
    // The icon and the two texts let the pointer through, so that they do not take it from the
    // level area.
    m_infoIcon->ignorePointer();
    m_art->child<TextField>("levelTF")->setMouseEnabled(false);
    m_art->child<TextField>("levelNumberTF")->setMouseEnabled(false);
    m_nextLevelInfo = make<TooltipNextLevelInfo>(&TooltipManager::getInstance());

    const Ref<DisplayObject> area = m_art->child("levelProgressArea");
    // Made transparent, not invisible: a hidden object gets no pointer events, and this one has to
    // open the tooltip.
    area->setAlpha(0);
    // The device does without hovering: a tap on the area opens or closes the tooltip, and a tap
    // on the tooltip closes it.
    if (Config::isMobile()) {
        area->addEventListener(PointerEvent::CLICK, {this, &Toolbar::toggleNextLevelInfo});
        m_nextLevelInfo->addEventListener(PointerEvent::CLICK, {this, &Toolbar::hideNextLevelInfo});
    } else {
        area->addEventListener(PointerEvent::ROLL_OVER, {this, &Toolbar::toggleNextLevelInfo});
        area->addEventListener(PointerEvent::ROLL_OUT, {this, &Toolbar::hideNextLevelInfo});
    }
}

void Toolbar::wireButtons() {
    // Both purchase settings are read once, here. A forbidden purchase leaves its button with its
    // tooltip but without a click listener.
    if (isAllowed(Config::KEY_ALLOW_BUY_LEVERAGE))
        m_art->child("buyLeverageButton")
            ->addEventListener(PointerEvent::CLICK, {this, &Toolbar::showBuyLeveragePopup});
    if (isAllowed(Config::KEY_ALLOW_BUY_COINS))
        m_art->child("buyCoinsButton")->addEventListener(PointerEvent::CLICK, {this, &Toolbar::showBuyCoinsPopup});
    m_art->child("portfolioButton")->addEventListener(PointerEvent::CLICK, {this, &Toolbar::showPortfolio});

    const auto badge = m_art->child<Sprite>("notifications");
    badge->setHandCursor(true);
    // With its children out of play, a click on the badge's label counts as one on the badge, and
    // the hand cursor shows there as well.
    badge->setMouseChildren(false);
    badge->addEventListener(PointerEvent::CLICK, {this, &Toolbar::showPortfolio});
}

// What is registered here is taken back in resign(), so an addition needs its counterpart there.
// The click listeners of the constructor stay throughout.
void Toolbar::resume() {
    Model& model = Model::shared();
    model.addEventListener(Event::CHANGE, {this, &Toolbar::handleModelChange});
    model.addEventListener(Model::EVENT_PORTFOLIO_ASSETS_COUNTER_CHANGE, {this, &Toolbar::handlePortfolioCountChange});
    model.addEventListener(Model::EVENT_LEVERAGE_COUNTER_CHANGE, {this, &Toolbar::handleLeverageChange});
    for (const auto& [button, text] : BUTTON_TOOLTIPS)
        TooltipHandlersCreator::registerListenersFor(m_art->child(button), make<TooltipData>(text));
    // The first list of positions arrives while the game section is still zooming in.
    showPortfolioCount();
}

void Toolbar::resign() {
    Model& model = Model::shared();
    model.removeEventListener(Event::CHANGE, {this, &Toolbar::handleModelChange});
    model.removeEventListener(Model::EVENT_PORTFOLIO_ASSETS_COUNTER_CHANGE,
                              {this, &Toolbar::handlePortfolioCountChange});
    model.removeEventListener(Model::EVENT_LEVERAGE_COUNTER_CHANGE, {this, &Toolbar::handleLeverageChange});
    for (const ButtonTooltip& tooltip : BUTTON_TOOLTIPS)
        TooltipHandlersCreator::unregisterListenersFor(m_art->child(tooltip.button));
    hideNextLevelInfo();
}

void Toolbar::handleModelChange() {
    const TutorialModel& tutorial = TutorialModel::instance();
    const bool mocked = tutorial.isMocking();
    const Value figures = mocked ? tutorial.getMockedModelDataByLevelId(1) : Model::shared().data();
    const Value level = mocked ? tutorial.getMockedLevelDataByLevelId(1) : Universe::shared().currentLevel();
    if (figures.size() == 0 || !level)
        return;

    showPowerPlay(figures, level);
    // The floor and the last-level test look at the real player's progress, so under the
    // tutorial's mock they are replaced by 0 and false.
    showExperience(figures, level, mocked ? 0 : xpFloorOf(level), !mocked && !nextLevel());
    FigureForms::showMoney(*m_art->child<TextField>("balanceTF"), figures["totalValue"].toNumber(), "$");
    FigureForms::showMoney(*m_art->child<TextField>("coinsTF"), figures["coins"].toNumber(), "$");
    make<LocalActionSendUserStatistic>();
}

void Toolbar::showLevelNumber(int number) {
    m_art->child<TextField>("levelNumberTF")->setText(std::to_string(number));
}

void Toolbar::showPowerPlay(const Value& figures, const Value& level) {
    // The ratio cancels out in the bar and matters only for the text, which shows both amounts
    // after the division.
    const double charge = figures["currentLeverage"].toNumber() / Constants::SERVER_CLIENT_LEVERAGE_RATIO;
    const double capacity = level["maxLeverageBalance"].toNumber() / Constants::SERVER_CLIENT_LEVERAGE_RATIO;
    m_leverageBar->setValue(charge / capacity);
    m_art->child<TextField>("leverageTF")->setText(ratioText(charge, capacity));
}

void Toolbar::showExperience(const Value& figures, const Value& level, double xpFloor, bool isLastLevel) {
    const double xp = figures["currentXp"].toNumber();
    const double goal = level["xpValue"].toNumber();
    // With a floor of 100, a goal of 300 and 150 points the bar stands at 0.25, while the text
    // sets 150 against 300, counted from zero.
    m_levelBar->setValue(isLastLevel ? 1 : (xp - xpFloor) / (goal - xpFloor));
    showLevelNumber(level["number"].toInt());

    const auto field = m_art->child<TextField>("levelTF");
    field->setText(isLastLevel ? "" : ratioText(xp, goal));
    // Takes the text to be centered: in a field 100 wide a text of 60 leaves 40 spare, and the
    // icon goes to 80, the text's right end. A text too wide leaves 0 spare and puts the icon at
    // the field's right edge.
    const double spareWidth = std::max(0.0, field->width() - field->textWidth());
    m_infoIcon->setX(field->x() + field->width() - std::floor(spareWidth / 2));
}

void Toolbar::handleLeverageChange() {
    const int seconds = Model::shared().leverageCountDown();
    m_countdown->child<TextField>("timerTF")->setText(TimeFormatter::format(seconds));

    const bool isRunning = seconds > 0;
    // Animates only when the countdown starts or ends: from 12 to 11 seconds just the text
    // changes, from 1 to 0 the flag flips and the clip slides back.
    if (std::exchange(m_isCountdownOut, isRunning) == isRunning)
        return;
    if (isRunning) {
        m_countdown->setVisible(true);
        tween(*m_countdown).to(prop::y, COUNTDOWN_SHOWN_Y).seconds(0.5).ease(Ease::OutBounce);
    } else {
        const Task hide{this, [this] { m_countdown->setVisible(false); }};
        tween(*m_countdown).to(prop::y, COUNTDOWN_HIDDEN_Y).seconds(0.5).ease(Ease::OutCubic).then(hide);
    }
}

void Toolbar::showPortfolioCount() {
    const int count = Model::shared().portfolioAssetsCounter();
    m_art->child<TextField>("notifications.label")->setText(std::to_string(count));
    m_art->child("notifications")->setVisible(count > 0);
}

void Toolbar::handlePortfolioCountChange() {
    showPortfolioCount();
    DisplayObject& button = *m_art->child("portfolioButton");
    // A pulse still running is dropped so that two do not pull at the same scale. The return
    // starts after 0.3 seconds, just when the growth ends.
    removeTweens(button);
    tween(button).to(prop::scaleX, PULSE_SCALE).to(prop::scaleY, PULSE_SCALE).seconds(0.3).ease(Ease::InCubic);
    tween(button).to(prop::scaleX, 1).to(prop::scaleY, 1).delay(0.3).seconds(0.5).ease(Ease::OutBack);
}

void Toolbar::toggleNextLevelInfo() {
    if (m_nextLevelInfo->shown()) {
        hideNextLevelInfo();
        return;
    }
    Ref<EvolutionVO> next = nextLevel();
    // An empty entry lets the tooltip show on the highest level too.
    if (!next)
        next = make<EvolutionVO>();

    const auto data = make<TooltipNextLevelData>(*next);
    const double areaCenter = m_art->child("levelProgressArea")->bounds().center().x;
    data->position = Point{areaCenter - NEXT_LEVEL_INFO_INSET, NEXT_LEVEL_INFO_Y};
    m_nextLevelInfo->show(*data, 1);
}

void Toolbar::hideNextLevelInfo() {
    m_nextLevelInfo->hide();
}

void Toolbar::showBuyLeveragePopup() {
    make<LocalActionShowBuyLeveragePopup>();
}

void Toolbar::showBuyCoinsPopup() {
    make<LocalActionShowBuyCoinsPopup>();
}

// Both the portfolio button and the notifications badge end up here.
void Toolbar::showPortfolio() {
    make<LocalActionShowPortfolio>();
}

} // namespace vq
