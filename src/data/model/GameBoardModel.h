#pragma once

#include "data/model/GameBoardEvent.h"
#include "data/model/SideGameVO.h"
#include "runtime/base/EventDispatcher.h"

#include <map>

namespace vq {

class SrvBaseAction;

/// Everything that can stand on a board: all trade objects and side games, and those of the category now open. It
/// polls the open board's prices and positions, the day series asked for and the exchanges' status, and reports
/// through `GameBoardEvent`.
class GameBoardModel : public EventDispatcher {
public:
    // World ids.
    static constexpr int CATEGORY_TYPE_LONG_GAME = 1;
    static constexpr int CATEGORY_TYPE_SPEED_GAME = 2;
    static constexpr int CATEGORY_TYPE_PAIR_RACE = 3;
    static constexpr int CATEGORY_TYPE_UP_DOWN_SIDE_GAME = 5;

    static constexpr int GAME_TYPE_ALL = 0;
    static constexpr int GAME_TYPE_GENERIC = 1;         ///< An ordinary position.
    static constexpr int GAME_TYPE_BONUS_SIDE_GAME = 2; ///< A side game played on a trading board.
    static constexpr int GAME_TYPE_SIDE_GAME = 3;       ///< A game of a side-game world.

    static constexpr int SIDE_GAME_TYPE_ALL = 0;
    static constexpr int SIDE_GAME_TYPE_UP_DOWN_GAME = 1;
    static constexpr int SIDE_GAME_TYPE_PAIR_RACE = 2;

    static constexpr int NO_CATEGORY = -1;

    static GameBoardModel& instance();

    /// Replaces the trade objects by those of a record or list of server records, and starts the exchange poll.
    const TradeObjectList& initTradeObjects(const Value& records);

    /// Replaces the side games, and clears "isActive" of the categories of `Universe` that have nothing to play.
    const SideGameList& initSideGames(const Value& records);

    /// Writing a category opens its board and starts its poll; NO_CATEGORY closes the board.
    int activeCategotyId() const { return m_activeCategotyId; }
    void setActiveCategotyId(int categoryId);

    /// The world of the board's first trade object (on a side-game board too), or 0 for an empty board.
    int activeCategotyType() const;

    const TradeObjectList& tradigObjects() const { return m_tradigObjects; }
    const TradeObjectList& activeTradigObjects() const { return m_activeTradigObjects; }
    const SideGameList& sideGames() const { return m_sideGames; }
    const SideGameList& activeSideGames() const { return m_activeSideGames; }
    std::vector<int> getActiveTradingObjectIDs() const;

    /// Null for an unknown id.
    Ref<TradeObjectVO> getTradeObjectById(int id) const;
    Ref<SideGameVO> getSideGameById(int id) const;

    /// Sends the open board's update now.
    void forceUpdateVolyntileData();
    /// The send number of the read that the last board update showed (`SrvBaseAction::sendNumber`); 0 before one.
    int lastReadNumber() const { return m_lastReadNumber; }

    /// Starts polling a trade object's day series; a running poll is sent again at once unless told otherwise.
    void activateGraphUpdate(const Ref<TradeObjectVO>& tradeObject, bool updateIfExist = true);
    void deactivateGraphUpdate(const Ref<TradeObjectVO>& tradeObject);

    /// The number of open ordinary positions, never below 0.
    int portfolioAssetsCounter() const { return m_portfolioAssetsCounter; }
    void setPortfolioAssetsCounter(int count);

    /// Empties the model and ends every poll, without an event.
    void destroy();

private:
    friend struct Maker;
    GameBoardModel() = default;

    void fire(const char* type, const TradeObjectList& tradeObjects = {});

    SideGameList activeSideGamesOf(int categoryId) const;
    void pruneUpDownCategories();
    bool removeExtraSideGames(int categoryId);
    void markPairRaceCategories();

    void closeBoard();
    void collectActiveLists();
    int activeSideGameType() const;
    void checkActiveCount();
    void startBoardPoll();
    void handleTradingObjectsVolyntileData(const Value& rows);
    void initPopularTtradeObject();

    void handleGraphData(const Value& reply);

    int secondsToNextExchangeChange() const;
    void initNextExchangesUpdate();
    void updateVolatileExchanges(const Value& exchanges);

    void handleUpdateError(const Error& error);

    TradeObjectList m_tradigObjects;
    TradeObjectList m_activeTradigObjects;
    SideGameList m_sideGames;
    SideGameList m_activeSideGames;
    int m_activeCategotyId = NO_CATEGORY;
    bool m_needInitPopular = false;
    int m_portfolioAssetsCounter = 0;

    Ref<SrvBaseAction> m_updateVolyntileDataAction;
    int m_lastReadNumber = 0;
    Ref<SrvBaseAction> m_updateVolatileExchanges;
    std::map<int, Ref<SrvBaseAction>> m_apdateGraphDataActionsById;
};

} // namespace vq
