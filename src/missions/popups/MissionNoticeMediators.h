#pragma once

#include "missions/popups/MissionPopupMediatorBase.h"

namespace vq {

// The mediators of the four popups that bring news of a mission.

/// Starts the mission from the play button or the link, and closes when the mission begins to run.
class MissionNewMediator : public MissionPopupMediatorBase {
public:
    explicit MissionNewMediator(Ref<MissionVO> mission);

protected:
    void addListeners() override;
    void missionLinkClickHandler() override;

private:
    void closeIfRunning();
};

/// Offers another try for a few seconds.
class MissionFaildMediator : public MissionPopupMediatorBase {
public:
    explicit MissionFaildMediator(Ref<MissionVO> mission);

protected:
    void addListeners() override;
};

class MissionCompletedMediator : public MissionPopupMediatorBase {
public:
    explicit MissionCompletedMediator(Ref<MissionVO> mission);

protected:
    void addListeners() override;

private:
    void handleCollected();
};

/// Keeps its popup open until a few seconds after the last completed trade.
class MissionProgressMediator : public MissionPopupMediatorBase {
public:
    explicit MissionProgressMediator(Ref<MissionVO> mission);

protected:
    void initView() override;
    void addListeners() override;

private:
    void handleProgress();
    void showProgress();
};

} // namespace vq
