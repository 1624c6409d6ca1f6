#include "lobby/game/HourlyBonusSection.h"

#include "core/ActivityManager.h"
#include "core/TimeStepper.h"
#include "core/stats/Report.h"
#include "core/text/FigureForms.h"
#include "core/text/TimeFormatter.h"
#include "data/actions/LobbyRequests.h"
#include "data/actions/WorkLedger.h"
#include "effects/coins/CoinsAnimation.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "sound/SoundAssets.h"
#include "ui/animation/AnimationManager.h"
#include "ui/animation/FXOverlay.h"

#include <cmath>

namespace vq {

namespace {

constexpr int STATUS_WAITING = SrvActionGetHourlyBonus::STATUS_WAITING;
/// Also what the analytics are told, whatever the amount was.
constexpr double DEFAULT_AMOUNT = 500;

constexpr auto CHECK_INTERVAL = 300s;
/// Keeps a server that goes on answering "wait, no time left" from being flooded.
constexpr auto MIN_CHECK_GAP = 1s;
constexpr double BLINK_ALPHA = 0.6;
constexpr double BLINK_SECONDS = 0.2;
constexpr int FLYING_COINS = 20;
constexpr double FLIGHT_SECONDS = 1.4;

void reportCollection(const char* outcome, bool success, double coins) {
    reportStep({"Navigation", "Complete", outcome, coins}, Value::record({{"success", success}, {"coins", coins}}));
}

} // namespace

HourlyBonusSection::HourlyBonusSection(Ref<Sprite> content)
    : BaseController(content->width(), content->height()),
      m_content(content),
      m_timerTF(content->child<TextField>("timerTF")),
      m_collectButton(content->child("collectButton")),
      m_textPlace(m_timerTF->position()),
      m_blinker(*m_collectButton, {{prop::alpha, BLINK_ALPHA}}, BLINK_SECONDS),
      m_periodicCheck(CHECK_INTERVAL, {this, &HourlyBonusSection::checkStatus}),
      m_checkPause(MIN_CHECK_GAP, {this, &HourlyBonusSection::handlePauseEnded}, Timer::ONCE) {
    setTimeLeft(0);
    setButtonShown(false);
    m_collectButton->addEventListener(PointerEvent::CLICK, {this, &HourlyBonusSection::onCollectClick});
    checkStatus();
    addEventListener(Event::ADDED_TO_STAGE, {this, &HourlyBonusSection::handleAdded});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &HourlyBonusSection::handleRemoved});
}

void HourlyBonusSection::setTimeLeft(int seconds) {
    m_timeLeft = seconds;
    if (!m_showsAmount)
        showTimeLeft();
    if (seconds <= 0 && m_status == STATUS_WAITING)
        checkStatus();
}

void HourlyBonusSection::showCoinsAnimation() {
    const Rect button = m_collectButton->bounds();
    const Point from = m_content->localToGlobal({std::floor(button.right() / 2), std::floor(button.bottom() / 2)});
    FXOverlay::shared().addChild(
        make<CoinsAnimation>(from, CoinsAnimation::COINS_TARGET, FLIGHT_SECONDS, FLYING_COINS));
    SoundAssets::play(SoundAssets::BONUS1);
}

void HourlyBonusSection::destroy() {
    m_blinker.dispose();
    m_periodicCheck.stop();
    m_checkPause.stop();
    cancelRequest();
}

void HourlyBonusSection::handleAdded() {
    m_periodicCheck.restart();
    if (isCollectable())
        m_blinker.start();
}

void HourlyBonusSection::handleRemoved() {
    m_blinker.stop();
    m_periodicCheck.stop();
}

/// A collection in flight is not called off: it may go through all the same. The check follows its answer.
void HourlyBonusSection::checkStatus() {
    m_isCheckDue = m_checkPause.running() || m_isCollecting;
    if (m_isCheckDue)
        return;
    m_checkPause.restart();
    cancelRequest();
    m_request = make<SrvActionGetHourlyBonus>(Callback{this, &HourlyBonusSection::handleStatus},
                                              ErrorCallback{this, &HourlyBonusSection::handleError});
}

void HourlyBonusSection::handlePauseEnded() {
    if (m_isCheckDue)
        checkStatus();
}

void HourlyBonusSection::handleStatus(const Value& reply) {
    m_awaitsStatus = false;
    m_status = SrvActionGetHourlyBonus::statusOf(reply);
    stopTextPulse();
    setTimeLeft(reply["timeLeft"].toInt());
    setButtonShown(isCollectable());

    if (isCollectable()) {
        const double amount = reply["amount"].numberOr(DEFAULT_AMOUNT);
        AnimationManager::zoomInOut(m_timerTF, 1.2, 1, {this, [this, amount] { showAmount(amount); }});
    } else {
        constexpr Property countdown =
            property<&HourlyBonusSection::timeLeft, &HourlyBonusSection::setTimeLeft>.named("timeLeft");
        TimeStepper::addAutoStepper("hourlyBonusCountDown", this, countdown, 0);
    }
}

void HourlyBonusSection::onCollectClick() {
    ActivityManager::reset();
    // Shown by a reply that was read before a collection elsewhere had its answer: that one is asked about again.
    if (SrvActionGetHourlyBonus::isCollectionHeld()) {
        setButtonShown(false);
        return checkStatus();
    }

    m_isCheckDue = false;
    cancelRequest();
    constexpr bool onlyCheck = false;
    m_isCollecting = true;
    m_request = make<SrvActionGetHourlyBonus>(Callback{this, &HourlyBonusSection::handleCollected},
                                              ErrorCallback{this, &HourlyBonusSection::handleCollectError}, onlyCheck);
    // Only a collection that went out has its coins fly; one that did not is heard of as an error.
    if (m_request->isBusy())
        showCoinsAnimation();
    setButtonShown(false);
    stopTextPulse();
    AnimationManager::zoomInOut(m_timerTF, 1.6, 0.8, {this, &HourlyBonusSection::showTimeLeft});
    reportWebEvent({"Navigation", "Complete", "request", 0});
}

void HourlyBonusSection::handleCollected() {
    m_isCollecting = false;
    checkStatus();
    reportCollection("success", true, DEFAULT_AMOUNT);
}

/// The button stays hidden until the next status reply, of a check that waited for the collection or of the next
/// five-minute check. A collection that failed on the line may have gone through: the status is read again soon, and
/// again after a growing wait, until a read has settled it. One that ended with its login, or was not sent, is asked
/// about likewise until a status read has answered, which the next login's first read does.
void HourlyBonusSection::handleCollectError(const Error& error) {
    m_isCollecting = false;
    handleError();
    m_awaitsStatus = SrvBaseAction::isUnsentOrEnded(error);
    if (SrvActionGetHourlyBonus::isCollectionInDoubt() || m_awaitsStatus)
        after(FIRST_SETTLING_WAIT, {this, [this] { readWhileInDoubt(FIRST_SETTLING_WAIT); }});
    if (m_isCheckDue)
        checkStatus();
}

void HourlyBonusSection::readWhileInDoubt(Milliseconds wait) {
    if (!SrvActionGetHourlyBonus::isCollectionInDoubt() && !m_awaitsStatus)
        return;
    checkStatus();
    const Milliseconds next = nextSettlingWait(wait);
    after(next, {this, [this, next] { readWhileInDoubt(next); }});
}

void HourlyBonusSection::handleError() {
    reportCollection("error", false, 0);
}

void HourlyBonusSection::cancelRequest() {
    if (const Ref<SrvBaseAction> request = std::exchange(m_request, nullptr))
        request->cancel();
}

bool HourlyBonusSection::isCollectable() const {
    return SrvActionGetHourlyBonus::isCollectable(m_status);
}

void HourlyBonusSection::setButtonShown(bool shown) {
    m_collectButton->setVisible(shown);
    m_collectButton->setAlpha(1);
    m_content->child("waitIcon")->setVisible(!shown);
    if (shown)
        m_blinker.start();
    else
        m_blinker.stop();
}

/// A pulse that began in the middle of another would end there too, and leave the text enlarged.
void HourlyBonusSection::stopTextPulse() {
    removeTweens(*m_timerTF);
    m_timerTF->setScale(1);
    m_timerTF->setPosition(m_textPlace);
    m_showsAmount = false;
}

void HourlyBonusSection::showTimeLeft() {
    m_timerTF->setText(TimeFormatter::format(m_timeLeft));
}

void HourlyBonusSection::showAmount(double amount) {
    m_showsAmount = true;
    FigureForms::showMoney(*m_timerTF, amount, "$");
}

} // namespace vq
