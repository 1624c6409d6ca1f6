#pragma once

#include "board/panel/PanelData.h"
#include "data/model/UserProfile.h"
#include "ui/views/BaseView.h"

#include <optional>
#include <vector>

namespace vq {

class EventWithData;
class TradeObjectForm;
class TradeObjectGraphView;
class TradeObjectHeaderView;
class TradeObjectSideGameView;

/// What flies from a panel to the toolbar.
struct FlyOut {
    Point start{86, 380};
    bool showCoins = true;
    bool showXP = true;
};

/// The panel of one trade object: a header, a graph, and the form of its trade state. It decides nothing: it shows what
/// its board's mediator tells it, and its forms report what the player does.
class TradeObjectView : public BaseView {
public:
    static constexpr double WIDTH = 170;
    static constexpr double HEIGHT = 460;

    // Bubbling `EventWithData`s. Each carries the panel's place on the board as "tradeObjectIndex".

    /// With the tab as "value".
    static constexpr const char* EVENT_GRAPH_TAB_CHANGE = "EVENT_GRAPH_TAB_CHANGE";
    /// These four come with "bid" and "leverage".
    static constexpr const char* EVENT_BUY_UP = "EVENT_BUY_UP";
    static constexpr const char* EVENT_BUY_DOWN = "EVENT_BUY_DOWN";
    static constexpr const char* EVENT_BID_CHANGE = "EVENT_BID_CHANGE";
    static constexpr const char* EVENT_LEVERAGE_CHANGE = "EVENT_LEVERAGE_CHANGE";
    static constexpr const char* EVENT_SELL = "EVENT_SELL";
    static constexpr const char* EVENT_RESTART = "EVENT_RESTART";
    /// These three come with "buyCoins" and "buyLeverage", and the first with "buyPack" too.
    static constexpr const char* EVENT_GET_MORE = "EVENT_GET_MORE";
    static constexpr const char* EVENT_CLOSE_ERROR = "EVENT_CLOSE_ERROR";
    static constexpr const char* EVENT_VIEW_PORTFOLIO = "EVENT_VIEW_PORTFOLIO";
    /// These two come with "bid".
    static constexpr const char* EVENT_SIDEGAME_UPDOWN_BUY_UP = "EVENT_SIDEGAME_UPDOWN_BUY_UP";
    static constexpr const char* EVENT_SIDEGAME_UPDOWN_BUY_DOWN = "EVENT_SIDEGAME_UPDOWN_BUY_DOWN";
    static constexpr const char* EVENT_SIDEGAME_UPDOWN_SELL = "EVENT_SIDEGAME_UPDOWN_SELL";
    static constexpr const char* EVENT_SIDEGAME_CLOSE = "EVENT_SIDEGAME_CLOSE";

    // Any other state shows the empty card too.
    static constexpr int TRADE_STATE_NONE = -1;
    static constexpr int TRADE_STATE_BUY = 0;
    static constexpr int TRADE_STATE_SELL = 1;
    static constexpr int TRADE_STATE_BOMB = 2;
    static constexpr int TRADE_STATE_ERROR_COINS = 101;
    static constexpr int TRADE_STATE_ERROR_LEVERAGE = 102;
    static constexpr int TRADE_STATE_ERROR_COINS_SELL_TO = 103;
    static constexpr int TRADE_STATE_SIDEGAME_UPDOWN_PENDING = 200;
    static constexpr int TRADE_STATE_SIDEGAME_UPDOWN_RUNNING = 201;
    static constexpr int TRADE_STATE_SIDEGAME_UPDOWN_BOMBED = 202;
    static constexpr int TRADE_STATE_SIDEGAME_UPDOWN_WIN = 204;
    static constexpr int TRADE_STATE_SIDEGAME_UPDOWN_LOST = 205;

    /// Whether coins and stars fly, and the sell form shows banners.
    enum class Effects { No, Yes };

    TradeObjectView();
    ~TradeObjectView() override;

    /// A second call throws.
    void init(const std::string& logoURL, int tradeObjectID, Effects needFxAnimation = Effects::No,
              int defaulGraphTab = 2);

    int tradeState() const { return m_tradeState; }
    /// The forms that tell the player what is missing for a buy: coins, power play, or coins held in positions.
    bool showsErrorForm() const {
        return m_tradeState >= TRADE_STATE_ERROR_COINS && m_tradeState <= TRADE_STATE_ERROR_COINS_SELL_TO;
    }
    /// Swaps in a new form, also when the state stays the same.
    void updateTradeState(int state);
    /// Takes the profit first, without the swap that `setProfit` would start beside this one.
    void updateTradeState(int state, double profit);
    /// Null before the first state.
    const Ref<TradeObjectForm>& formView() const { return m_formView; }
    /// After a request that failed: takes the loader away and lets the form's buttons work again.
    /// The form takes no taps, whichever form the panel shows meanwhile, until `rearmForm`.
    void lockForm();
    void rearmForm();
    void setDisplayLoading(bool loading);

    // The panel keeps what it is told, and hands it to each new form that has a use for it.

    void updateEvolution(const LevelSwitches& switches);
    void updateBuyFormValues(const BuyRanges& ranges);
    void updateMaxInvestment(double max);
    void updateMarketSocial(int count);
    void updateMarketSocial(int count, const std::vector<Ref<UserProfile>>& icons);
    void updateBidData(const BidData& position);
    /// A change of sign builds the form anew.
    void setProfit(double profit);
    void updateTradeStatus(const TradeStatus& figures);
    void updateTime(int seconds);
    /// The whole percentages of a side game.
    void updateWinLostValues(int win, int lost);
    /// Turns an undecided side game's wording from the win to the loss, or back.
    void updateSign();
    void updateCoinsErrorData(double price, double coins);
    void updateLeverageErrorData(double leverage, double coins);

    /// The state is one of `OpenCloseCountDown`.
    void updateMarketTime(int state, int seconds);
    int graphTabIndex() const;
    void updateGraphData(const std::vector<double>& points, double buyTimeRelative = -1);

    /// Flies coins or stars for the panel's result, and celebrates it with `celebrateSale`.
    void showCoinsAnimation(const FlyOut& flyOut = {});
    /// The trade object that the panel was initialised with.
    int tradeObjectId() const { return m_tradeObjectId; }

    /// Reported with a buy. A panel holds no side game of its own.
    int sideGameId() const { return 0; }
    int sideGameInvestment() const { return 0; }

    /// Marks the panel on which the tutorial plays its scripted trade.
    bool mockedForTutorial = false;

private:
    /// A pack on offer: what it costs, and how much it holds.
    struct Offer {
        double price;
        double amount;
    };

    void buildBody();
    /// The states whose form shows the position's bid, power play and direction.
    bool holdsPosition() const;
    Ref<TradeObjectForm> makeForm() const;
    void fillForm();
    void showSideGamePhase(TradeObjectSideGameView& form);
    void giveRanges();
    void giveOffer();
    void swapForm(const Ref<TradeObjectForm>& oldForm);
    void finishSwap(TradeObjectForm& oldForm, TradeObjectForm& newForm);
    void refreshSellForm(const TradeStatus& figures, bool profitChanged);
    void handleGraphTabChange(EventWithData& event);

    Ref<TradeObjectHeaderView> m_headerView;
    Ref<TradeObjectGraphView> m_graphView;
    Ref<Sprite> m_formViewContainer;
    Ref<TradeObjectForm> m_formView;
    Ref<Sprite> m_loadingAnimation;

    int m_tradeObjectId = 0;
    int m_tradeState = TRADE_STATE_NONE;
    int m_runningSwaps = 0;
    bool m_inited = false;
    bool m_needFxAnimation = false;

    LevelSwitches m_switches;
    BuyRanges m_ranges;
    BidData m_position;
    double m_profit = 0;
    int m_currentTime = 0;
    int m_winValue = 0;
    int m_lostValue = 0;
    int m_socialCount = 0;
    std::vector<Ref<UserProfile>> m_socialIcons;
    std::optional<Offer> m_coinsOffer;
    std::optional<Offer> m_leverageOffer;
};

} // namespace vq
