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
constexpr Milliseconds LONGEST_HINT = 10s;

// The pointers at the first panel reach into it far enough that their shafts end before the second panel's stopwatch
// and power-play buttons; those at the toolbar rise beside the first panels' logos on the device, and beside the
// options bar's buttons on the web.
constexpr Point WEB_TIMER_TIP{145, 542};
constexpr Point DEVICE_TIMER_TIP{145, 576};
constexpr Point POWER_PLAY_TIP{160, 372};
constexpr Point WEB_TOTAL_ASSETS_TIP{22, 57};
constexpr Point DEVICE_TOTAL_ASSETS_TIP{6, 57};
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
        return advance();
    case TOTAL_ASSETS:
        return showTotalAssets();
    case CASH:
        return showCash();
    case START_TRADING:
        return showStartTrading();
    default:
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
    advanceAfter(HINT_AFTER_INPUT);
    stopListeningForInput();
    layer().hideBackground();
    layer().clear();
}

void TutorialGameBoardMediator::freeScreen() {
    stopListeningForInput();
    layer().setMouseSafezone(std::nullopt);
    layer().hideBackground();
    layer().onFocusRectangleClickCallback = nullptr;
}

void TutorialGameBoardMediator::showTimer() {
    freeScreen();
    showHint("timer", {630, 340}, {OFF_RIGHT, 340});
    showPointer(POINTING_LEFT, Config::isMobile() ? DEVICE_TIMER_TIP : WEB_TIMER_TIP);
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_15);
}

void TutorialGameBoardMediator::showPowerPlay() {
    freeScreen();
    showHint("Leverage", {650, 220}, {OFF_RIGHT, 220});
    showPointer(POINTING_LEFT, POWER_PLAY_TIP);
    report(HALF_COMPLETE, Steps::TUTORIAL_STEP_16);
}

void TutorialGameBoardMediator::showTotalAssets() {
    showHint("Wealth", {450, 220}, {OFF_RIGHT, 220});
    showPointer(POINTING_UP, Config::isMobile() ? DEVICE_TOTAL_ASSETS_TIP : WEB_TOTAL_ASSETS_TIP);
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
    layer().clear();
    m_bubble = flyInBubble(topic, place, from, {this, &Self::dismissHint},
                           {.closeOn = TutorialSB::CloseOn::StageClick,
                            .buttonLabel = std::move(buttonLabel),
                            .direction = TutorialSB::DIRECTION_RIGHT,
                            .faceId = HAPPY});
    advanceAfter(LONGEST_HINT);
}

void TutorialGameBoardMediator::dismissHint() {
    cancelDelayedAdvance();
    AnimationManager::flyViewTo(m_bubble.lock(), m_bubble->x(), OFF_TOP, {this, &Self::advance});
}

} // namespace vq
