#pragma once

#include "data/model/EvolutionVO.h"
#include "runtime/base/EventDispatcher.h"

#include <vector>

namespace vq {

/// The levels and the player's current one. Fires "change" when the current level is set or found.
class EvolutionModel : public EventDispatcher {
public:
    static EvolutionModel& instance();

    /// Replaces the levels by those of a list of level records.
    void init(const Value& levelList);

    int currentId() const { return m_currentId; }
    void setCurrentId(int levelId);

    /// Null until the levels are loaded.
    Ref<EvolutionVO> current() const { return m_current; }

    /// The level with that id, else the first level; null while there are no levels.
    Ref<EvolutionVO> getEvolutionByLevelId(int levelId) const;

private:
    friend struct Maker;
    EvolutionModel() = default;

    int m_currentId = 1;
    Ref<EvolutionVO> m_current;
    std::vector<Ref<EvolutionVO>> m_levels;
};

} // namespace vq
