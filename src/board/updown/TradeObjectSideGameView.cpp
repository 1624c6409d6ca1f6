/*
 * Shows an up/down game as one of four phases and turns clicks into events for the panel's
 * listeners. The show methods go through enterPhase(), which sets what is visible, and then fill
 * in what their phase needs. A click on a buy, collect or back button locks all four until rearm()
 * is called. The bid comes from one of two controls, presets or slider, which are both kept up to
 * date while at most one is in sight.
 */
#include "board/updown/TradeObjectSideGameView.h"

#include "board/SideGameTerms.h"
#include "board/forms/BuyChoices.h"
#include "board/forms/BuyFormButton.h"
#include "board/panel/TradeObjectView.h"
#include "core/config/Config.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "missions/widgets/MissionTimerWidget.h"
#include "sound/SoundAssets.h"
#include "ui/animation/AnimationManager.h"

#include <cmath>

namespace vq {

namespace {

constexpr Point COUNTDOWN_PLACE{12, 223};
constexpr int NORMAL_BACKGROUND = 1;
constexpr int LOST_BACKGROUND = 2;
constexpr int WINNING_FRAME = 1;
constexpr int LOSING_FRAME = 2;
constexpr double AMOUNT_WIDTH = 150;
constexpr double DISARMED_ALPHA = 0.4;
/// For each half of a change of wording. The device takes half as long.
constexpr double TITLE_SECONDS = 1;
constexpr double DESCRIPTION_SECONDS = 0.6;

/// A side game offers all three bids, even when they are equal.
class SideGamePresets final : public PresetChoice {
public:
    explicit SideGamePresets(Sprite& holder) : PresetChoice(holder, BuyFormButton::TYPE_COINS, {}) {}

private:
    Presets presetsFor(double minBid, double maxBid) const override {
        // The middle button gets a bid of its own only when the range is wider than 1. A range of
        // 10 to 11 offers 10, 11 and 11.
        return {{{minBid}, {maxBid - minBid > 1 ? middleBid(minBid, maxBid) : maxBid}, {maxBid}}};
    }
};

std::string titleText(bool isWin) {
    return Lexicon::get(isWin ? "sideGame.TITLE_WIN" : "sideGame.TITLE_LOSE");
}

} // namespace

TradeObjectSideGameView::TradeObjectSideGameView()
    : TradeObjectForm("Asset_TradingObject_SideGameUpDownForm"),
      m_countdown(skin().addChild(make<MissionTimerWidget>())),
      m_presets(make<SideGamePresets>(*skin().child<Sprite>("bidButtons"))),
      m_slider(make<BidSliderChoice>(*skin().child<Sprite>("bidSlider"), Task{})) {
    m_countdown->setPosition(COUNTDOWN_PLACE);
    skin().child<Sprite>("progressAnim")->ignorePointer();
    skin().child<TextField>("profit")->setMouseEnabled(false);
    // Written directly, since setDescriptionIsWin() does nothing when the flag already has the
    // value asked for, and it starts as true.
    skin().child<TextField>("winLostLabel")->setHtmlText(titleText(m_descriptionIsWin));

    onClick("buyUpBtn", {this, [this] { buy(TradeObjectView::EVENT_SIDEGAME_UPDOWN_BUY_UP); }});
    onClick("buyDownBtn", {this, [this] { buy(TradeObjectView::EVENT_SIDEGAME_UPDOWN_BUY_DOWN); }});
    onClick("collectBtn", {this, &TradeObjectSideGameView::sell});
    // Leaving a lost game sends the same event as collecting a won one, so the listener has to
    // tell the two apart by the game's state.
    onClick("backBtn", {this, &TradeObjectSideGameView::sell});
    // Brings the skin's parts into line with the first phase, as none of them has been shown or
    // hidden until now.
    showGameProposal(0);
}

// Defined here, where the widget and choice types that the header only declares are complete.
TradeObjectSideGameView::~TradeObjectSideGameView() = default;

// The one place that changes the phase. It sets the visibility of every part that depends on it,
// so a caller that wants an exception, as showGameProgress() does, must make it afterwards.
void TradeObjectSideGameView::enterPhase(Phase phase) {
    m_phase = phase;
    const auto show = [this](std::initializer_list<const char*> names, bool shown) {
        for (const char* name : names)
            skin().child(name)->setVisible(shown);
    };
    skin().child<MovieClip>("bg")->gotoAndStop(phase == Phase::Lost ? LOST_BACKGROUND : NORMAL_BACKGROUND);
    show({"mascot", "winLostLabel", "WinLostDescription"}, phase != Phase::Lost);
    show({"buyUpBtn", "buyDownBtn"}, phase == Phase::Proposal);
    show({"progressAnim"}, phase == Phase::Running);
    show({"youWonLabel", "profit", "collectBtn"}, phase == Phase::Won);
    show({"backBtn"}, phase == Phase::Lost);
    showBidControls();
    m_countdown->setVisible(!gameComplete());
    // The countdown's last seconds start this sound, and a game can finish while it still plays.
    if (gameComplete())
        SoundAssets::stop(SoundAssets::CLOCK_TIMER);
}

void TradeObjectSideGameView::showBidControls() {
    const bool isProposal = m_phase == Phase::Proposal;
    skin().child("bidButtons")->setVisible(isProposal && !m_showBidSelector);
    skin().child("bidSlider")->setVisible(isProposal && m_showBidSelector);
}

void TradeObjectSideGameView::showGameProposal(int time) {
    enterPhase(Phase::Proposal);
    // The glow is reset here because setTimerSeconds() leaves it alone at 0, and a hurried
    // countdown would otherwise keep its colour.
    m_countdown->setGlowColor(MissionTimerWidget::DEFAULT_GLOW_COLOR);
    setTimerSeconds(time);
}

void TradeObjectSideGameView::showGameProgress(int time, double change) {
    // A bet on down wins while the change is negative: -0.3 wins for down and loses for up.
    const bool isWinning = m_buyUp ? change >= 0 : change <= 0;
    // The coin sounds only on the turn from losing to winning, not at each update of a game that
    // stays ahead.
    if (!std::exchange(m_wasWinning, isWinning) && isWinning)
        SoundAssets::play(SoundAssets::COIN);

    enterPhase(Phase::Running);
    const auto verdict = skin().child<MovieClip>("progressAnim");
    // Has to follow enterPhase(), which has just made the verdict visible. At a time of 0 it is
    // hidden again.
    verdict->setVisible(time > 0);
    verdict->gotoAndStop(isWinning ? WINNING_FRAME : LOSING_FRAME);
}

void TradeObjectSideGameView::showWin(double amount) {
    enterPhase(Phase::Won);
    showAmount(amount);
    setDescriptionIsWin(true);
}

// The amount has a box in the middle of the form, and shortens or shrinks to fit it like every figure.
void TradeObjectSideGameView::showAmount(double amount) {
    const auto label = skin().child<TextField>("profit");
    label->setAlign(TextAlign::Center);
    // The box gets its width before the figure is written, because the figure is fitted to it.
    label->setWidth(AMOUNT_WIDTH);
    // Centres the box on a whole pixel: a form 271 wide gives 60.5, cut to 60.
    label->setX(std::floor((width() - AMOUNT_WIDTH) / 2));
    FigureForms::showMoney(*label, amount, "$");
}

void TradeObjectSideGameView::showLose() {
    enterPhase(Phase::Lost);
}

// Both controls take the range, whichever is in sight. The slider starts at the given investment,
// the presets at the lowest bid. The phase still decides whether either shows.
void TradeObjectSideGameView::setBidValues(double investment, double minBid, double maxBid, bool showBidSelector) {
    m_showBidSelector = showBidSelector;
    m_slider->setValues(minBid, maxBid, investment);
    m_presets->setValues(minBid, maxBid, minBid);
    showBidControls();
}

void TradeObjectSideGameView::updateMaxInvestment(double max) {
    m_slider->setMaxValue(max);
}

void TradeObjectSideGameView::updateWinLostValues(int win, int lost) {
    m_winValue = win;
    m_lostValue = lost;
    // The next flip then writes the present wording again, with the new figures.
    m_descriptionIsWin = !m_descriptionIsWin;
}

void TradeObjectSideGameView::setDescriptionIsWin(bool isWin) {
    // Callers may repeat the same value freely: the text animations start only on a change.
    if (std::exchange(m_descriptionIsWin, isWin) == isWin)
        return;
    const double pace = Config::isMobile() ? 0.5 : 1;
    const std::string wording = Lexicon::get(isWin ? "sideGame.DESCRIPTION_WIN" : "sideGame.DESCRIPTION_LOSE");
    const std::string description =
        StringUtils::replaceAll(wording, "{VALUE}", std::to_string(isWin ? m_winValue : m_lostValue));
    AnimationManager::changeTextScale(skin().child<TextField>("winLostLabel"), titleText(isWin), TITLE_SECONDS * pace,
                                      Markup::Html);
    AnimationManager::changeTextAlpha(skin().child<TextField>("WinLostDescription"), description,
                                      DESCRIPTION_SECONDS * pace, Markup::Html);
}

int TradeObjectSideGameView::timerSeconds() const {
    return m_countdown->seconds();
}

// Has three ranges. Above the hurry limit the glow is the default one; from there down to 1 the
// hurry colour shows and each call plays the clock sound; at 0 or below only the number changes.
void TradeObjectSideGameView::setTimerSeconds(int seconds) {
    m_countdown->setSeconds(seconds);
    if (seconds > HURRY_SECONDS) {
        m_countdown->setGlowColor(MissionTimerWidget::DEFAULT_GLOW_COLOR);
    } else if (seconds > 0) {
        m_countdown->setGlowColor(HURRY_COLOR);
        SoundAssets::play(SoundAssets::CLOCK_TIMER);
    }
}

std::optional<double> TradeObjectSideGameView::loaderMiddle() const {
    if (!gameComplete())
        return std::nullopt;
    // Measured in the form's own coordinates, wherever the button is nested in the skin.
    return skin().child(finishedButton())->boundsIn(*this).center().y;
}

void TradeObjectSideGameView::setWaiting(bool waiting) {
    // Only a finished game gives way to the loader like this. In the other phases the buttons stay
    // as enterPhase() set them.
    if (gameComplete())
        skin().child(finishedButton())->setVisible(!waiting);
}

void TradeObjectSideGameView::setEnableBuyDown(bool enabled) {
    const auto button = skin().child<Sprite>("buyDownBtn");
    button->setMouseEnabled(enabled);
    button->setAlpha(enabled ? 1 : DISARMED_ALPHA);
}

void TradeObjectSideGameView::armButtons(bool armed) {
    for (const char* name : {"buyUpBtn", "buyDownBtn", "collectBtn", "backBtn"})
        skin().child<Sprite>(name)->setMouseEnabled(armed);
}

void TradeObjectSideGameView::buy(const char* type) {
    // Locked before the event goes out, so a second click cannot send a second order, and a
    // listener that re-arms the form at once is not overruled.
    armButtons(false);
    // The bid is read from the control that the player sees; the other one may hold a different
    // value.
    raise(type, Value::record({{"bid", (m_showBidSelector ? m_slider : m_presets)->value()}}));
    SoundAssets::play(SoundAssets::CASINO_CLICK);
}

void TradeObjectSideGameView::sell() {
    armButtons(false);
    raise(TradeObjectView::EVENT_SIDEGAME_UPDOWN_SELL);
}

} // namespace vq
