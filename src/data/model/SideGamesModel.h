#pragma once

#include "data/model/SideGame.h"
#include "data/model/SideGameActive.h"

#include <map>

namespace vq {

/// The up/down definitions, and the player's bonus games that the last portfolio update listed.
class SideGamesModel : public Object {
public:
    static SideGamesModel& instance();

    /// Replaces a definition of the same id.
    void addSideGame(const Ref<SideGame>& sideGame);
    Ref<SideGame> getSideGame(int id) const;

    /// Makes the running games exactly those of a list of position rows. A game that goes on keeps its record.
    void updateActiveGamesData(const Value& rows);

    /// A game running on that trade object, or null.
    Ref<SideGameActive> getActiveGameDataForTO(int toId) const;
    std::vector<Ref<SideGameActive>> getActiveGamesDataForTOs(const std::vector<int>& ids) const;

private:
    friend struct Maker;
    SideGamesModel() = default;

    std::map<int, Ref<SideGame>> m_sideGames;
    std::map<std::string, Ref<SideGameActive>> m_activeGames;
};

} // namespace vq
