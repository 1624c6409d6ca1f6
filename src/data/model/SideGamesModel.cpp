/*
 * Keeps side-game definitions by id and the running games by a joint key of game and trade object.
 * An update reuses the object of a game that is still listed, so references held elsewhere see the
 * new figures, and lets go of the rest.
 */
#include "data/model/SideGamesModel.h"

#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <algorithm>

namespace vq {

SideGamesModel& SideGamesModel::instance() {
    return global<SideGamesModel>();
}

void SideGamesModel::addSideGame(const Ref<SideGame>& sideGame) {
    m_sideGames[sideGame->id] = sideGame;
}

Ref<SideGame> SideGamesModel::getSideGame(int id) const {
    const auto found = m_sideGames.find(id);
    return found == m_sideGames.end() ? nullptr : found->second;
}

void SideGamesModel::updateActiveGamesData(const Value& rows) {
    std::map<std::string, Ref<SideGameActive>> listed;
    for (const Value& row : rowsOf(rows)) {
        // Game 7 on trade object 12 has the key "7.12"; one game may thus run on several trade
        // objects at once.
        const std::string key = row["sideGameId"].toText() + "." + row["toId"].toText();
        // A new key yields a null entry here, which is filled before use. A repeated row finds the
        // same object and updates it again.
        Ref<SideGameActive>& game = m_activeGames[key];
        if (!game)
            game = make<SideGameActive>();
        game->update(row);
        listed[key] = game;
    }
    // Games missing from the rows vanish with the old map. A value that is no list gives no rows
    // and so clears them all.
    m_activeGames = std::move(listed);
}

Ref<SideGameActive> SideGamesModel::getActiveGameDataForTO(int toId) const {
    const auto games = getActiveGamesDataForTOs({toId});
    return games.empty() ? nullptr : games.front();
}

std::vector<Ref<SideGameActive>> SideGamesModel::getActiveGamesDataForTOs(const std::vector<int>& ids) const {
    std::vector<Ref<SideGameActive>> games;
    // Games come in the text order of their keys, so "10.3" stands before "9.3"; the lookup for a
    // single trade object takes the first match.
    for (const auto& [key, game] : m_activeGames) {
        if (std::ranges::find(ids, game->toId) != ids.end())
            games.push_back(game);
    }
    return games;
}

} // namespace vq
