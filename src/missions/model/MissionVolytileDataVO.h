#pragma once

#include "missions/model/MissionTradeObjectVO.h"

namespace vq {

/// The player's live state of one mission.
class MissionVolytileDataVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 33;
    static constexpr int NO_TIME = -1;

    explicit MissionVolytileDataVO(const Value& record = {});

    /// Whether anything changed that the model reacts to. A record with a time left always counts as a change.
    bool update(const Value& record);

    /// Seconds, counted down on the client's clock and on below 0; NO_TIME when the server sent none.
    int timeLeft() const;
    void setTimeLeft(int seconds);

    int id = -1;
    int totalActions = 0;
    bool started = false;
    int duration = 0; ///< Seconds; 0 for an untimed mission.
    int completedActions = -1;
    MissionTradeObjectList fullyCompletedTO;
    MissionTradeObjectList partiallyCompletedTO;
    /// What the last change of the completed list added, or null.
    Ref<MissionTradeObjectVO> lastCompletedTradeObject;

private:
    bool updateCompletedList(const Value& ids);

    int m_timeLeft = NO_TIME;
    double m_updatedTimeMs = 0;
};

} // namespace vq
