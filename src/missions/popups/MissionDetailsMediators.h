#pragma once

#include "missions/popups/MissionPopupMediatorBase.h"

namespace vq {

/// What the two details popups share: they follow the clock, sell from their task views, and close when the mission
/// stops running or is done.
class MissionDetailsMediator : public MissionPopupMediatorBase {
protected:
    using MissionPopupMediatorBase::MissionPopupMediatorBase;

    void initView() override;
    void addListeners() override;

    virtual void addTaskView() = 0;
    virtual void showTasks() = 0;
    /// -1 when the event comes from no task view of the popup.
    virtual int taskIndexOf(const Event& event) const = 0;

private:
    void handleProgress();
    void handleSellClick(Event& event);
};

class MissionDetailsActionMediator : public MissionDetailsMediator {
public:
    explicit MissionDetailsActionMediator(Ref<MissionVO> mission);

protected:
    void addTaskView() override;
    void showTasks() override;
    int taskIndexOf(const Event& event) const override;
};

class MissionDetailsYieldMediator : public MissionDetailsMediator {
public:
    explicit MissionDetailsYieldMediator(Ref<MissionVO> mission);

protected:
    void addTaskView() override;
    void showTasks() override;
    int taskIndexOf(const Event& event) const override;
};

} // namespace vq
