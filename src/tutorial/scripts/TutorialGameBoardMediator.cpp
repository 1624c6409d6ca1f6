/*
 * Runs a chain of hints on the tutorial layer, one state after another. It waits for the board to
 * open, then shows the first hint after a delay or soon after the first input. From then on the
 * script advances when a hint's bubble has flown away or, if nobody clicks, when its longest time
 * is over. Once the board has opened, a return to the categories destroys the script.
 */
#include "tutorial/scripts/TutorialGameBoardMediator.h"

#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "core/stats/AnalyticsConstants.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

namespace {

using Self = TutorialGameBoardMediator;
using Steps = AnalyticsConstants;

constexpr Milliseconds FIRST_HINT_DELAY = 8s;
/// A board resets the idle timers by itself as it opens, which is no input.
constexpr Milliseconds INPUT_DELAY = 1s;
constexpr Milliseconds HINT_AFTER_INPUT = 1s;
// Without any input the run takes 8 seconds up to the first hint and 10 for each of the five
// hints, 58 in all.
constexpr Milliseconds LONGEST_HINT = 10s;

// The pointers at the first panel point from the gap beside it; the one at the total assets lies on the rest of its
// field, since the web layout's buttons stand below it.
constexpr const char* TIMER_VIEW = "clockBox";
constexpr const char* POWER_PLAY_VIEW = "leverageCaption";
constexpr const char* TOTAL_ASSETS_VIEW = "balanceTF";
// The toolbar's buttons leave room below the cash on the web and the panels' logos on the device.
constexpr Point WEB_CASH_TIP{234, 57};
constexpr Point DEVICE_CASH_TIP{186, 57};
constexpr double OFF_TOP = -300;

} // namespace

void TutorialGameBoardMediator::displayCurrentState() {
    switch (currentState()) {
    case AWAIT_BOARD:
        return AppEventBus::addOnce(AppEventBus::GAMEBOARD_RESUMED, {this, &Self::begin});
    case TIMER:
        return showTimer();
    case POWER_PLAY:
        return showPowerPlay();
    case PORTFOLIO:
        // PORTFOLIO has no hint and reports nothing, so the reported steps go from 16 straight to
        // 18.
        return advance();
    case TOTAL_ASSETS:
        return showTotalAssets();
    case CASH:
        return showCash();
    case START_TRADING:
        return showStartTrading();
    default:
        // FINISHED ends up here once the last hint has gone.
        return destroy();
    }
}

void TutorialGameBoardMediator::destroy() {
    AppEventBus::removeCall(AppEventBus::GAMEBOARD_RESUMED, {this, &Self::begin});
    AppEventBus::removeCall(AppEventBus::CATEGORIES_RESUMED, {this, &Self::destroy});
    stopListeningForInput();
    TutorialScript::destroy();
}

void TutorialGameBoardMediator::begin() {
    advanceAfter(FIRST_HINT_DELAY);
    AppEventBus::addOnce(AppEventBus::CATEGORIES_RESUMED, {this, &Self::destroy});
    m_inputDelay = Timer(INPUT_DELAY, {this, &Self::listenForInput}, Timer::ONCE);
    m_inputDelay.start();
}

void TutorialGameBoardMediator::listenForInput() {
    ActivityManager::addEventListener(ActivityManager::RESET, {this, &Self::ressetHandler});
}

void TutorialGameBoardMediator::stopListeningForInput() {
    m_inputDelay.stop();
    ActivityManager::removeEventListener(ActivityManager::RESET, {this, &Self::ressetHandler});
}

void TutorialGameBoardMediator::ressetHandler() {
    // An input 3 seconds after the board opened brings the hint at 4 seconds instead of 8.
    advanceAfter(HINT_AFTER_INPUT);
    // Only the first input counts: a later one would clear the hint that is then on show.
    stopListeningForInput();
    layer().hideBackground();
    layer().clear();
}

void TutorialGameBoardMediator::freeScreen() {
    stopListeningForInput();
    // The intro works on the same layer, so a safe zone, dimming or focus callback left there
    // would otherwise still act on the board.
    layer().setMouseSafezone(std::nullopt);
    layer().hideBackground();
    layer().onFocusRectangleClickCallback = nullptr;
}

void TutorialGameBoardMediator::showTimer() {
    freeScreen();
    showHint("timer", {630, 340}, {OFF_RIGHT, 340});
    pointAt(POINTING_LEFT, TIMER_VIEW);
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_15);
}

void TutorialGameBoardMediator::showPowerPlay() {
    freeScreen();
    showHint("Leverage", {650, 220}, {OFF_RIGHT, 220});
    pointAt(POINTING_LEFT, POWER_PLAY_VIEW);
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_16);
}

void TutorialGameBoardMediator::showTotalAssets() {
    showHint("Wealth", {450, 220}, {OFF_RIGHT, 220});
    pointAt(POINTING_LEFT, TOTAL_ASSETS_VIEW);
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_18);
}

void TutorialGameBoardMediator::showCash() {
    showHint("CashBalance", {600, 220}, {OFF_RIGHT, 220});
    showPointer(POINTING_UP, Config::isMobile() ? DEVICE_CASH_TIP : WEB_CASH_TIP);
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_19);
}

void TutorialGameBoardMediator::showStartTrading() {
    showHint("StartTrading", {600, 320}, {600, OFF_TOP}, lexiconText("StartTrading", "BUTTON"));
    report(COMPLETE, Steps::TUTORIAL_STEP_20, 1);
    reportMilestone(COMPLETE);
}

void TutorialGameBoardMediator::showHint(std::string_view topic, Point place, Point from, std::string buttonLabel) {
    // Clearing takes the previous hint away, so the callers add their own pointer only after this
    // call.
    layer().clear();
    m_bubble = flyInBubble(topic, place, from, {this, &Self::dismissHint},
                           {.closeOn = TutorialSB::CloseOn::StageClick,
                            .buttonLabel = std::move(buttonLabel),
                            .direction = TutorialSB::DIRECTION_RIGHT,
                            .faceId = HAPPY});
    advanceAfter(LONGEST_HINT);
}

void TutorialGameBoardMediator::dismissHint() {
    // Otherwise the ten-second advance could still fire during or after the fly-out and skip a
    // hint.
    cancelDelayedAdvance();
    AnimationManager::flyViewTo(m_bubble.lock(), m_bubble->x(), OFF_TOP, {this, &Self::advance});
}

} // namespace vq
