#pragma once

#include "runtime/base/Timer.h"
#include "ui/animation/Blinker.h"
#include "ui/views/BaseController.h"

namespace vq {

class SrvBaseAction;
class TextField;

/// Drives the bonus clip of the bottom strip: counts down to the next free coins, then blinks the button that collects
/// them. The clip stays where it stands; this view being on the stage keeps the five-minute check running.
class HourlyBonusSection : public BaseController {
public:
    explicit HourlyBonusSection(Ref<Sprite> content);

    /// In seconds. Running out while the server has said "wait" asks it again.
    int timeLeft() const { return m_timeLeft; }
    void setTimeLeft(int seconds);
    void showCoinsAnimation();

    void resume() override {}
    void resign() override {}
    void destroy() override;

private:
    void handleAdded();
    void handleRemoved();
    void checkStatus();
    void handlePauseEnded();
    void handleStatus(const Value& reply);
    void onCollectClick();
    void handleCollected();
    void handleCollectError(const Error& error);
    /// Reads the status while a collection is in doubt, or awaits a status read, after a growing wait.
    void readWhileInDoubt(Milliseconds wait);
    void handleError();
    void cancelRequest();

    bool isCollectable() const;
    void setButtonShown(bool shown);
    void stopTextPulse();
    void showTimeLeft();
    void showAmount(double amount);

    Ref<Sprite> m_content;
    Ref<TextField> m_timerTF;
    Ref<DisplayObject> m_collectButton;
    Point m_textPlace;
    Blinker m_blinker;
    Timer m_periodicCheck;
    Timer m_checkPause;
    Ref<SrvBaseAction> m_request;
    int m_status = 0;
    int m_timeLeft = 0;
    bool m_isCheckDue = false;
    bool m_isCollecting = false;
    /// A collection ended without an answer, since it was not sent or its login ended: until a status read answers,
    /// nothing shows what the bonus stands at.
    bool m_awaitsStatus = false;
    bool m_showsAmount = false;
};

} // namespace vq
