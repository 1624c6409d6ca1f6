#pragma once

#include "missions/model/MissionVO.h"
#include "runtime/base/Event.h"

namespace vq {

/// What the player did on a tile or in a popup. Only a tile names its mission; a task view is told by the target.
class MissionViewEvent : public Event {
public:
    static constexpr const char* MISSION_VIEW_CLICK = "missionViewClick";
    static constexpr const char* MISSION_VIEW_START_CLICK = "missionViewStartClick";
    static constexpr const char* MISSION_VIEW_CLOSE_CLICK = "missionViewCloseClick";
    static constexpr const char* MISSION_VIEW_SELL_CLICK = "missionViewSellClick";

    explicit MissionViewEvent(std::string_view type, Bubbles bubbles = Bubbles::No, Ref<MissionVO> mission = nullptr,
                              Ref<MissionTaskVO> task = nullptr)
        : Event(type, bubbles), mission(std::move(mission)), task(std::move(task)) {}

    Ref<MissionVO> mission;
    Ref<MissionTaskVO> task;
};

} // namespace vq
