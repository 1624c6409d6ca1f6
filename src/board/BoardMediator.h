#pragma once

#include "board/CoinPackOffer.h"
#include "data/model/GameBoardEvent.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"

#include <map>
#include <string>
#include <vector>

namespace vq {

class GameBoardView;
class TradeObjectView;

/// What the controllers of the trading board and of the up/down board share. It keeps one panel for each entry of the
/// open category, gives the panels the level's limits, spreads each poll over them, runs their clocks and graphs, and
/// answers the forms that say "not enough coins". It lets go of its view when that leaves the stage.
class BoardMediator : public Object {
public:
    const Ref<GameBoardView>& view() const { return m_gameBoardView; }
    /// Null only unbinds.
    void setView(const Ref<GameBoardView>& view);

protected:
    /// Gets the index of the panel that reported, and the event's data.
    using PanelHandler = Handler<int, const Value&>;

    BoardMediator();
    ~BoardMediator() override;

    // What a kind of board decides. The hooks that take an index run only for a panel that has a trade object.

    /// Overrides call these two.
    virtual void addListeners();
    virtual void unbind();
    virtual int numberOfEntries() const;
    /// Null when the entry has none.
    virtual Ref<TradeObjectVO> tradeObjectAt(int index) const;
    /// The panel state that the last poll asks for.
    virtual int polledStateAt(int index) const;
    /// Seconds; 0 for no limit.
    virtual int timeLimitAt(int index) const = 0;
    /// Runs once for each new panel, before it gets the level's values.
    virtual void initPanel(int index) = 0;
    virtual void updateVolytileData(int index) = 0;
    /// Runs twice a second, and for each new form.
    virtual void updatePanelTimer(int index) = 0;
    virtual void reportGraphTab(int index, int tab) = 0;
    /// Whether the panel's graph marks the moment of the buy.
    virtual bool showsBuyMarker(const TradeObjectView& panel) const = 0;

    // The answers that a kind of board may extend.

    virtual void handleLevelChange();
    virtual void handleBalanceChange();
    virtual void handleBoardUpdate();
    virtual void handleGetMore(int index, const Value& request);
    virtual void handleCloseError(int index, const Value& request);

    /// Both end with the binding. Every panel event restarts the idle timers first.
    void listen(EventDispatcher& source, const char* type, const Listener& listener);
    void listenToPanels(const char* type, const PanelHandler& handler = {});

    const std::vector<Ref<TradeObjectView>>& panels() const { return m_tradeObjectViews; }
    TradeObjectView& panelAt(int index) const;
    /// -1 when the trade object is not on the board, as none is while unbound.
    int indexOfTradeObject(int tradeObjectId) const;

    /// Swaps in the form of the polled state, and brings the graph and the timer up to date.
    void showPolledState(int index);
    void showBidData(int index);
    /// The header's badge, or TradeStatus::KEEP_BADGE on most refreshes.
    int gainerStatusOf(const TradingObjectVolytileDataVO& figures) const;
    /// Shows the form that fits a player who lacks coins, and freezes it.
    void showCoinsError(int index);
    void pollNow();
    /// For work on the trade object that the server has done: reads the board now, and re-arms the panel's form at the
    /// first board update from a read sent after this, whatever state it shows. A read that shows the state unchanged
    /// (the position closed again, the game ended, a refusal taken for an answer) swaps in no form to do it.
    void rearmAfterRead(int tradeObjectId);
    /// How a kind of board re-arms a panel after its work; a form that still waits on other work stays locked.
    virtual void rearmAfterWork(int index);

    /// While it is on, error forms outlast the polls.
    /// Whether the panel keeps its form through a poll: only an error form does, while the freeze is on; every other
    /// panel follows the poll, or a form whose work went through would stay as the tap left it.
    bool keepsErrorForm(int index) const;
    void setFreezeErrorState(bool frozen) { m_freezeErrorState = frozen; }

private:
    struct Subscription {
        Weak<EventDispatcher> source;
        const char* type;
        Listener listener;
    };

    void bind();
    void handleBoardChange();
    void replacePanels();
    void refreshNextPanel();
    void tickClocks();
    void handleGraphUpdate(GameBoardEvent& event);
    void handleGraphTabChange(int index, const Value& choice);
    void updateGraphData(int index);
    void handleViewPortfolio();
    void showCoinsOffer(const Value& pack);
    /// The indexes of the panels that have a trade object.
    std::vector<int> filledIndexes() const;
    bool isFilled(int index) const;

    Ref<GameBoardView> m_gameBoardView;
    std::vector<Ref<TradeObjectView>> m_tradeObjectViews;
    std::vector<Subscription> m_subscriptions;
    Timer m_tradeObjectUpdateTimer;
    Timer m_tradeObjectTimeTimer;
    Ref<CoinPackOffer> m_coinOffer;
    bool m_freezeErrorState = false;
    /// The trade objects whose panels wait for a read, with the send count when their work was answered.
    std::map<int, int> m_workAwaitingRead;
    int m_gainerStatusUpdateCounter = 0;
};

/// Tells the player why the server turned down what a panel asked for, in an alert with the code; a closed market is
/// explained in our own words, any other refusal in the server's.
void showRefusal(int code, const std::string& message);

/// "100.000(2.248)": the price, and how far it has moved today with a daily change of that many percent, in the forms
/// of a figure (`FigureForms`), so that a huge price or move takes a shorter form: "140(>999,999B)". A held panel
/// shows the instrument's own move here too, and never its position's, which power play and direction enlarge.
std::vector<std::string> priceLabelOf(double price, double dailyChange);

} // namespace vq
