/*
 * Holds what is known of the race shown and passes it to the track and to the one panel that fits
 * the state. Setters store their value, and `showStake` writes the stored values to the running or
 * the finish panel, so a panel that appears later is filled from the same fields. A change of
 * verdict or a new pick also pulses the status icon, which takes its new frame through the pulse's
 * callback. When another race comes in, a snapshot of the old screen flies out while this same
 * view, already refilled, flies in.
 */
#include "board/pairrace/PairRaceView.h"

#include "board/pairrace/AirPlane.h"
#include "board/pairrace/PairRaceFinishView.h"
#include "board/pairrace/PairRaceIngameView.h"
#include "board/pairrace/PairRacePreView.h"
#include "board/pairrace/PairRaceTrack.h"
#include "board/pairrace/RaceMotion.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/AnimationManager.h"
#include "ui/animation/SnapshotContainer.h"
#include "ui/widgets/Logo.h"

#include <cmath>

namespace vq {

namespace {

constexpr Size SCREEN{760, 494};
constexpr Size LOGO_SIZE{170, 40};
constexpr std::array<Point, 2> LOGO_PLACES{{{110, 61}, {480, 61}}};
constexpr uint32_t RISING_COLOR = 0x00BD24;
constexpr uint32_t FALLING_COLOR = 0xBD0000;
constexpr double ICON_PULSE_SCALE = 0.95;
constexpr double ICON_PULSE_SECONDS = 0.8;
constexpr double SWAP_DISTANCE = 800;
constexpr double SWAP_SECONDS = 0.8;
constexpr double SWAP_ARRIVAL_DELAY = 0.6;

// Before the first quote the previous change is not a number. Both comparisons are then false, and
// the plane takes the normal pose.
int poseFor(double change, double previousChange) {
    if (change > previousChange)
        return AirPlane::STATE_UP;
    return change < previousChange ? AirPlane::STATE_DOWN : AirPlane::STATE_NORMAL;
}

/// "$12.50(-1.5%)": the price shortens first, and then the change.
std::vector<std::string> quoteForms(double price, double change) {
    // A price that is not finite gives no forms at all; a change that is not finite leaves the
    // price alone.
    if (!std::isfinite(price))
        return {};
    constexpr int modes = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA;
    const std::vector<std::string> prices = FigureForms::currency(price, "$", modes, 2);
    if (!std::isfinite(change))
        return prices;
    const std::vector<std::string> changes = FigureForms::percent(
        roundHalfUp(change * 100) / 100, "%", StringUtils::CURRENCY_SIGN_MINUS, StringUtils::ALL_DECIMALS);
    return FigureForms::pair(prices, changes, [](const std::string& price, const std::string& change) {
        return price + "(" + change + ")";
    });
}

} // namespace

// Skin, track and panel layer are stacked in this order, with the panels on top. The three panels
// are made once and stay off the stage until `setState` picks one, so they keep their choices
// while hidden. The icon's place is noted before any pulse can move it.
PairRaceView::PairRaceView()
    : BaseView(SCREEN.width, SCREEN.height),
      m_skin(addChild(makeSymbol("PairRaceBack"))),
      m_statusIcon(m_skin->child<MovieClip>("tradeObjectState")),
      m_statusIconPlace(m_statusIcon->position()),
      m_track(addChild(make<PairRaceTrack>())),
      m_panelLayer(addChild(make<Sprite>())),
      m_startPanel(make<PairRacePreView>()),
      m_runningPanel(make<PairRaceIngameView>()),
      m_finishPanel(make<PairRaceFinishView>()) {
    buildLogos();
    showStatusFrame();
    armArrow("navigationLeft_btn", EVENT_NAVIGATE_PREVIOUS);
    armArrow("navigationRight_btn", EVENT_NAVIGATE_NEXT);
    // The flying copy is a child of this view's parent, so it would stay behind when the view
    // leaves the stage.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &PairRaceView::dropSwapCopy});
}

PairRaceView::~PairRaceView() = default;

void PairRaceView::buildLogos() {
    for (int index : {0, 1}) {
        m_logos[index] = m_skin->addChild(make<Logo>("", LOGO_SIZE.width, LOGO_SIZE.height));
        m_logos[index]->setPosition(LOGO_PLACES[index]);
    }
}

void PairRaceView::armArrow(const char* name, const char* eventType) {
    // The listener keeps the bare pointer, so the event name must outlive it, as the class
    // constants do.
    const Listener raise{this, [this, eventType] { dispatchEvent(Event(eventType, Bubbles::Yes)); }};
    m_skin->child(name)->addEventListener(PointerEvent::CLICK, raise);
}

void PairRaceView::init(const RaceCard& card, int swapDirection) {
    // The swap must come before any new content, since it takes a picture of the race that is
    // leaving. The state, the bid and the pick are not reset here.
    swapAniamted(swapDirection);
    m_card = card;
    m_skin->child<TextField>("headerTF")->setText(card.name);
    for (int index : {0, 1})
        m_logos[index]->setPath(card.logoUrls[index]);
    m_startPanel->init(card);
    m_runningPanel->init(card);
    m_finishPanel->init(card);
}

void PairRaceView::swapAniamted(int direction) {
    if (!stage())
        return;
    // In the middle of a flight the current position is not a resting place, so a second swap
    // keeps the one noted before.
    if (!isTweening(*this))
        m_restingPlace = position();
    dropSwapCopy();
    // Taken where the screen stands now, even in mid-flight, so that the picture does not jump
    // when the screen itself is moved away.
    m_swapCopy = parent()->addChild(make<SnapshotContainer>(*this));
    m_swapCopy->setPosition(position());

    const double shift = SWAP_DISTANCE * direction;
    AnimationManager::flyViewTo(m_swapCopy, m_restingPlace.x + shift, y(), {this, &PairRaceView::dropSwapCopy},
                                SWAP_SECONDS);
    // Must precede the next flight, which reckons its starting point from `x()`. With a rest at
    // 100 and direction -1 the shift is -800: the copy flies to -700, and the screen comes in from
    // 900.
    putToRest(*this, m_restingPlace);
    AnimationManager::flyViewFrom(this, x() - shift, y(), {}, SWAP_SECONDS, SWAP_ARRIVAL_DELAY);
}

void PairRaceView::dropSwapCopy() {
    if (!m_swapCopy)
        return;
    // The copy's tween ends in this very method, so it is stopped before the copy is destroyed.
    // Clearing the member first makes a repeated call return at once.
    removeTweens(*m_swapCopy);
    std::exchange(m_swapCopy, nullptr)->destroy();
}

void PairRaceView::setState(int state) {
    // Repeating the current state does nothing, so a poll may report it again without the panel
    // being taken off and replaying its entry.
    if (std::exchange(m_state, state) == state)
        return;
    m_panelLayer->removeChildren();
    if (isFinished()) {
        m_track->setPlanesVisible(false);
        // The verdict must be settled before `showStake`, which chooses between the win and the
        // loss percentage by it.
        setWinning(state == STATE_FINISH_WIN);
    } else if (state == STATE_PRE || state == STATE_INGAME) {
        m_track->setPlanesVisible(true);
    }

    // Fills the panel before it is added, so it does not come onto the stage with the values of an
    // earlier race.
    showStake();
    if (state == STATE_PRE)
        m_panelLayer->addChild(m_startPanel);
    else if (PairRaceStakeView* panel = stakePanel())
        m_panelLayer->addChild(panel);
}

PairRaceStakeView* PairRaceView::stakePanel() const {
    if (m_state == STATE_INGAME)
        return m_runningPanel.get();
    return isFinished() ? m_finishPanel.get() : nullptr;
}

void PairRaceView::showStake() {
    PairRaceStakeView* panel = stakePanel();
    if (!panel)
        return;
    panel->setMasterTradeObjectIndex(m_masterIndex);
    panel->setIsWinning(m_isWinning);
    // Without a bid there is no amount to work out, so only the logo and the verdict are shown.
    if (m_bidValue == NO_BID)
        return;
    panel->setBidValue(m_bidValue);
    const int percent = m_isWinning ? m_winValue : m_lostValue;
    // The bid is a double, so nothing is cut off by the division: a bid of 2,500 at 85 percent
    // gives 2,125.
    panel->setWinLostValue(m_bidValue * percent / 100);
    if (isFinished())
        m_finishPanel->setWinLost(percent);
}

void PairRaceView::updateEvolution(const RaceBids& bids) {
    m_startPanel->updateEvolution(bids);
}

void PairRaceView::updateTradeObjectsData(bool isWin, double price0, double change0, double price1, double change1) {
    // The poses compare with the changes of the previous call, so they are set before `m_changes`
    // is overwritten. A rise from 0.5 to 0.8 sends a plane up, even though the sign stays the
    // same.
    m_track->bullPlane().setState(poseFor(change0, m_changes[0]));
    m_track->bearPlane().setState(poseFor(change1, m_changes[1]));
    m_changes = {change0, change1};
    setWinning(isWin);
    // `setWinning` touches only the icon, so the panel has to be brought up to date separately.
    showStake();
    showQuote(0, price0, change0);
    showQuote(1, price1, change1);
}

void PairRaceView::showQuote(int index, double price, double change) {
    const auto label = m_skin->child<TextField>("tradeObjectDataLabel_" + std::to_string(index));
    label->setFigure(quoteForms(price, change));
    // A change of 0, or one that is not a number, takes the rising colour.
    label->setTextColor(change < 0 ? FALLING_COLOR : RISING_COLOR);
}

void PairRaceView::updateGraph(const std::vector<double>& series0, const std::vector<double>& series1) {
    using enum PairRaceTrack::StartLevel;
    // Uses the stored interval, time left and state, so `init`, `setState` and `setVolantileData`
    // must come before it. A new time alone does not move the track.
    m_track->update(series0, series1, m_card.interval, m_timeLeft, m_state == STATE_INGAME ? Shown : Hidden);
}

void PairRaceView::setVolantileData(int time) {
    m_timeLeft = time;
    // The time is stored in any state, for the track, but reaches the running panel only while
    // that state is set. `setState` does not pass it on, so the time has to be set after the
    // state.
    if (m_state == STATE_INGAME)
        m_runningPanel->setTime(time);
}

void PairRaceView::setBidValue(double bid) {
    if (std::exchange(m_bidValue, bid) != bid)
        showStake();
}

// Pulses the icon even when the pick is the same as before.
void PairRaceView::setMasterTradeObjectIndex(int index) {
    m_masterIndex = index;
    pulseStatusIcon();
    showStake();
}

void PairRaceView::setWinning(bool isWinning) {
    if (std::exchange(m_isWinning, isWinning) != isWinning)
        pulseStatusIcon();
}

void PairRaceView::pulseStatusIcon() {
    // A new pulse may cut off a running one, so the icon first returns to its noted place and does
    // not start from a half-finished pose.
    putToRest(*m_statusIcon, m_statusIconPlace);
    AnimationManager::zoomInOut(m_statusIcon, ICON_PULSE_SCALE, ICON_PULSE_SECONDS, {},
                                {this, &PairRaceView::showStatusFrame});
}

void PairRaceView::showStatusFrame() {
    // Without a pick there is nothing to point at.
    m_statusIcon->setVisible(m_masterIndex >= 0);
    // Frames come in pairs, winning before losing: 1 and 2 for pick 0, 3 and 4 for pick 1. Pick 1
    // while losing gives 2 + 2 * 1 = 4.
    m_statusIcon->gotoAndStop((m_isWinning ? 1 : 2) + 2 * m_masterIndex);
}

int PairRaceView::selectedBid() const {
    return m_startPanel->selectedBid();
}

void PairRaceView::setSelectedBid(int index) {
    m_startPanel->setSelectedBid(index);
}

int PairRaceView::selectedTradeObjectIndex() const {
    return m_startPanel->selectedTradeObject();
}

void PairRaceView::setSelectedTradeObjectIndex(int index) {
    m_startPanel->setSelectedTradeObject(index);
}

int PairRaceView::selectedGraph() const {
    return m_startPanel->selectedGraph();
}

void PairRaceView::setSelectedGraph(int index) {
    m_startPanel->setSelectedGraph(index);
}

// Switches both panels, including the one off the stage, so a change of state does not bring up
// buttons with an outdated setting.
void PairRaceView::setButtonsEnabled(bool enabled) {
    m_startPanel->setButtonsEnabled(enabled);
    m_finishPanel->setButtonsEnabled(enabled);
}

void PairRaceView::setNavigationVisible(bool visible) {
    m_skin->child("navigationLeft_btn")->setVisible(visible);
    m_skin->child("navigationRight_btn")->setVisible(visible);
}

} // namespace vq
