#pragma once

#include "missions/popups/IMediator.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"

namespace vq {

class MissionCardPopup;

/// Controls one open mission popup: fills it from the mission, follows its clicks and the model, and closes it.
class MissionPopupMediatorBase : public Object, public IMediator {
public:
    void setView(const Ref<DisplayObject>& view) override;
    Ref<DisplayObject> view() const override { return m_view; }
    Ref<MissionVO> mission() const override { return m_mission; }
    void close(const Task& callback = {}) override { viewCloseClickHandler(callback); }

    /// Does nothing for a popup that does not close by itself.
    void resetCloseTimer();

protected:
    /// `closeSection` names the popup to the session recorder. With a close time the popup closes by itself.
    MissionPopupMediatorBase(Ref<MissionVO> mission, const char* closeSection, int closeTimeSec = 0);

    /// These two run only with a view, and an override calls them. The first shows the duration, texts and rewards.
    virtual void initView();
    virtual void addListeners();
    /// Ends all that `onView` and `onModel` began.
    void removeListeners();

    /// Every way of closing goes through here.
    void viewCloseClickHandler(const Task& callback = {});
    /// Goes to where the mission's first task is played, and closes.
    virtual void missionLinkClickHandler();

    void onView(const char* type, const Listener& listener);
    /// Only for notices that name this mediator's mission.
    void onModel(const char* type, const Task& task);

    template <class Popup = MissionCardPopup>
    Ref<Popup> popup() const {
        return m_view.as<Popup>();
    }
    void showTimeLeft();
    void startMission();
    void startAndClose();
    /// Closes a popup that only makes sense while the mission runs, and answers whether it is still open.
    bool staysOpen();

private:
    struct Subscription {
        Ref<EventDispatcher> source;
        const char* type;
        Listener listener;
    };

    void subscribe(Subscription subscription);

    Ref<MissionVO> m_mission;
    const char* m_closeSection;
    Ref<DisplayObject> m_view;
    std::optional<Timer> m_closeTimer;
    std::vector<Subscription> m_subscriptions;
};

} // namespace vq
