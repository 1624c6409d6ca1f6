#pragma once

#include "missions/model/MissionTaskVO.h"
#include "missions/model/MissionVolytileDataVO.h"

namespace vq {

/// One mission of the catalogue with the player's live state of it, and the rules that match positions to its tasks.
class MissionVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 6;

    static constexpr int MISSION_TYPE_DUMMY = 0; ///< Stands for a slot that is still locked.
    static constexpr int MISSION_TYPE_ACTION = 1;
    static constexpr int MISSION_TYPE_YIELD = 2;
    static constexpr int MISSION_TYPE_SOCIAL = 3;

    static constexpr int MISSION_STATUS_INPROGRESS = 0;
    static constexpr int MISSION_STATUS_NEW = 1;
    static constexpr int MISSION_STATUS_RETRY = 2;
    static constexpr int MISSION_STATUS_HURRY = 3; ///< At most a tenth of the time is left.

    explicit MissionVO(const Value& record = {});

    /// A record of another entity type changes nothing.
    void update(const Value& record);
    bool updateVolytileData(const Value& record) { return volytileData->update(record); }

    /// Starts every task afresh and gives out the completed trade objects.
    void updateCompletedTasks();
    /// Gives each open task the position that is nearest to its goal.
    void updateInProgressTasks();
    /// Takes the rows of the player's positions.
    void updateTradeObjects(const Value& rows);
    void updateStatus();

    bool isTimed() const { return volytileData->duration > 0; }
    bool isRunning() const { return status == MISSION_STATUS_INPROGRESS || status == MISSION_STATUS_HURRY; }
    /// Null for an index out of range, and for a task without one.
    Ref<MissionTradeObjectVO> tradeObjectOfTask(int taskIndex) const;

    int id = -1;
    std::string description;
    std::string name;
    std::string mainText;
    std::string titleText;
    int type = MISSION_TYPE_DUMMY;
    int typeOrder = 0;
    int bonusXp = 0;
    int bonusCoins = 0;
    std::string iconPath; ///< The full address.
    const Ref<MissionVolytileDataVO> volytileData = make<MissionVolytileDataVO>();
    std::vector<Ref<MissionTaskVO>> tasks;
    int status = MISSION_STATUS_INPROGRESS;

private:
    /// Those for a given trade object come first, so that no other task takes it from them.
    std::vector<Ref<MissionTaskVO>> tasksInOrderOfChoice() const;

    bool m_tryed = false;
};

using MissionList = std::vector<Ref<MissionVO>>;

} // namespace vq
