#pragma once

#include "board/BoardMediator.h"
#include "data/actions/TradingRequests.h"

#include <set>

namespace vq {

class BoardClues;
class BonusGames;
class EventWithData;
class LeveragePackOffer;
class ViewStackEvent;

/// The controller of one trading board: it shows each poll on the panels, and turns what they report into buys and
/// sales. Whoever makes it holds it, and gives it the board with `setView`.
class GameBoardMediator : public BoardMediator {
public:
    GameBoardMediator();
    ~GameBoardMediator() override;

    /// The seconds that a position may run on a speed-trading board; 0 on any other.
    int tradeObjectRunningTime() const;

    /// How strongly the sell form cheers or warns, from 0 to 3.
    static int feedbackLevelOf(double profit, double investment);

private:
    void addListeners() override;
    void unbind() override;
    int timeLimitAt(int) const override { return tradeObjectRunningTime(); }
    void initPanel(int index) override;
    void updateVolytileData(int index) override;
    void updatePanelTimer(int index) override;
    void reportGraphTab(int index, int tab) override;
    bool showsBuyMarker(const TradeObjectView& panel) const override;

    void handleLevelChange() override;
    void handleBalanceChange() override;
    void handleBoardUpdate() override;
    void handleGetMore(int index, const Value& request) override;
    void handleCloseError(int index, const Value& request) override;

    void followPolledState(int index);
    /// No buy goes out while a sale of the trade object may still reach the server, wherever it was asked for, so none
    /// is offered.
    static bool holdsBuyBack(int tradeObjectId);
    void rearmAfterWork(int index) override;
    void handleBuy(int index, const Value& order, int direction);
    void sendBuy(int index, double bid, int direction, int leveragePercent);
    void handleBuyError(int tradeObjectId, const Error& error);
    void showLeverageError(int index);
    void showLeverageOffer(double leverage, double coins);
    void handleSell(int index, const Value&);
    void handleRestart(int index, const Value&);
    /// Locks the panel's form and sends the sale; the form stays locked until a board update after it has settled.
    /// Whether the sale went out. Its panel is locked either way, until the ledger says the sale settled.
    bool sendSale(int index, SellOptions options);
    void handleSaleError(const Error& error);
    void handleSettled(EventWithData& event);
    void rearmAfterSales();
    void handleAutoSale(EventWithData& event);
    /// A trade object has one position at a time, so the stars of its new sale take the place of any older ones.
    void awaitStars(const Ref<TradeObjectView>& panel);
    void flyAwaitedStars();
    void handleClueClick(EventWithData& event);
    void handleTopChange(ViewStackEvent& event);
    void reportAction(int index, const std::string& action, double value, const std::string& section = "");

    Ref<BoardClues> m_clues;
    Ref<BonusGames> m_bonusGames;
    Ref<LeveragePackOffer> m_leverageOffer;
    /// Panels that sold without a gain, once each: their stars wait for the player's next figures.
    std::vector<Weak<TradeObjectView>> m_awaitingStars;
    /// The trade objects whose sale has settled since the last board update, which re-arms their panels.
    std::set<int> m_settledSales;
};

} // namespace vq
