#pragma once

#include "missions/model/MissionVO.h"
#include "runtime/base/Event.h"

namespace vq {

/// A notice of the missions model, with the missions that it is about.
class MissionEvent : public Event {
public:
    static constexpr const char* MISSIONS_ADDED = "missionsAdded";
    /// They have left the active list, which counts as completing them.
    static constexpr const char* MISSIONS_REMOVED = "missionsRemoved";
    static constexpr const char* MISSIONS_UPDATED = "missionsUpdated";
    static constexpr const char* MISSIONS_UPDATED_TIME = "missionsUpdatedTime";
    /// They were started or stopped, or their count of completed actions changed.
    static constexpr const char* MISSIONS_UPDATED_PROGRESS = "missionsUpdatedProgress";
    /// The positions that count toward them changed.
    static constexpr const char* MISSIONS_UPDATED_TASK_PROGRESS = "missionsUptadedTradeObjects";
    /// Not sent: a failure shows as progress that leaves the mission in the retry status.
    static constexpr const char* MISSIONS_FAILED = "missionsFaild";

    MissionEvent(std::string_view type, MissionList missions) : Event(type), missions(std::move(missions)) {}

    MissionList missions;
};

} // namespace vq
