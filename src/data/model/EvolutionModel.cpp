/*
 * Keeps the level list and the current level in step whichever comes first: an id set before the
 * levels load is only stored, and init then finds its level and fires the change.
 */
#include "data/model/EvolutionModel.h"

#include "data/model/Records.h"
#include "runtime/base/Globals.h"

namespace vq {

EvolutionModel& EvolutionModel::instance() {
    return global<EvolutionModel>();
}

void EvolutionModel::init(const Value& levelList) {
    m_levels.clear();
    for (const Value& record : rowsOf(levelList)) {
        const auto level = make<EvolutionVO>(record);
        m_levels.push_back(level);
        if (level->id == m_currentId) {
            m_current = level;
            dispatchEvent(Event(Event::CHANGE));
        }
    }
}

void EvolutionModel::setCurrentId(int levelId) {
    if (levelId == m_currentId)
        return;
    m_currentId = levelId;
    m_current = getEvolutionByLevelId(levelId);
    if (m_current)
        dispatchEvent(Event(Event::CHANGE));
}

Ref<EvolutionVO> EvolutionModel::getEvolutionByLevelId(int levelId) const {
    const Ref<EvolutionVO> level = findById(m_levels, levelId);
    // The condition groups as (level || empty), so an empty list returns the null level and
    // front() is not reached.
    return level || m_levels.empty() ? level : m_levels.front();
}

} // namespace vq
