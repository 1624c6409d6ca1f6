#include "board/panel/TradeObjectView.h"
#include "core/events/AppEventDispatcher.h"
#include "core/protocol/Protocol.h"
#include "core/protocol/SrvBaseAction.h"
#include "data/actions/GiftRequests.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "runtime/storage/LocalStore.h"
#include "social/gifts/GiftRenderer.h"
#include "standin/content/World.h"
#include "support/SocialTest.h"
#include "ui/popups/Alert.h"

namespace vq {

namespace {

// Each kind of work that must be done once, asked for by its own control, in each way its line or its login can let it
// down. `sent` counts the work's requests on the wire, and `done` whether the server has done it.

enum class Kind { Sale, RaceStart, GiftCollect, BonusCollect };
enum class Situation {
    UnderWay,
    Refused,
    LostBeforeServer,
    LostAfterServer,
    AskedLoggedOut,
    NewLoginWhileUnderWay,
    NewLoginWhileOnTheLine,
    ReplyNamesOtherWork,
    ReadIsANumber,
    ReadIsAText,
    ReadHoldsARowWithoutToId,
    ArrivesAfterTimeOut,
    RemovedWhileOnTheLine,
    EndedWithLoginThenRetry,
    AskedWithoutSession,
    RefusedAndItsReadLost,
};

struct Outcome {
    int sent;
    bool done;
};

struct Case {
    Kind kind;
    Situation situation;
    Outcome expected;
};

constexpr int TECH_DERBY = 25;
constexpr int LONG_TERM_TECH = 6;
constexpr int REFUSAL = 500;
/// As long as the client waits for a sale, and after giving one up, for as long again it may still reach the server.
constexpr Milliseconds TIME_OUT = SrvActionSell::LATE_ARRIVAL;

class WorkLedgerTable : public SocialTest, public testing::WithParamInterface<Case> {
protected:
    Kind kind() const { return GetParam().kind; }

    int requestType() const {
        switch (kind()) {
        case Kind::Sale:
            return REQUEST_TYPE_SELL_TA;
        case Kind::RaceStart:
            return REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY;
        case Kind::GiftCollect:
            return REQUEST_TYPE_GIFT_ACTION;
        case Kind::BonusCollect:
            break;
        }
        return REQUEST_TYPE_GET_HOURLY_BONUS;
    }

    /// How many times the work went out: a bonus's status reads are not its collections.
    int sent() const {
        if (kind() != Kind::BonusCollect)
            return server.count(requestType());
        return static_cast<int>(std::ranges::count(server.requests(requestType()), json(R"({"type":1})")));
    }

    bool isDone() {
        switch (kind()) {
        case Kind::Sale:
            return std::ranges::none_of(
                positions(), [&](const standin::Position& position) { return position.instrumentId == m_instrument; });
        case Kind::RaceStart:
            return std::ranges::any_of(
                positions(), [&](const standin::Position& position) { return position.sideGameId == m_raceId; });
        case Kind::GiftCollect:
        case Kind::BonusCollect:
            break;
        }
        return account().coins > m_coinsAtStart;
    }

    void begin() {
        prepare({});
        m_instrument = standin::instrumentIdsOf(LONG_TERM_TECH).front();
        if (kind() == Kind::Sale) {
            controls().givePosition(accountId(), m_instrument, 500);
            controls().movePrice(m_instrument, +20); // A gain, whose coins fly at the tap that sends its sale.
        }
        play();
        AppEventDispatcher::addEventListener(AppEventDispatcher::RESULT_CELEBRATED,
                                             detached([celebrations = m_celebrations](Event&) { ++*celebrations; }));
        advance(1s);
        m_coinsAtStart = account().coins;
        showControl();
        if (kind() == Kind::GiftCollect)
            m_giftId = findAll<GiftRenderer>(top()).at(1)->data()->id;
        if (kind() == Kind::RaceStart)
            m_raceId = GameBoardModel::instance().activeSideGames().at(0)->id;
        server.clearLog();
    }

    void showControl() {
        switch (kind()) {
        case Kind::Sale:
            openBoard(LONG_TERM_TECH);
            break;
        case Kind::RaceStart:
            openBoard(TECH_DERBY);
            break;
        case Kind::GiftCollect:
            open("collectGiftButton");
            break;
        case Kind::BonusCollect:
            break;
        }
        advance(2s);
    }

    /// The control that asks for the work, if one shows.
    Ref<DisplayObject> control() {
        switch (kind()) {
        case Kind::Sale:
            for (const Ref<TradeObjectView>& panel : findAll<TradeObjectView>(stage())) {
                if (panel->tradeObjectId() == m_instrument)
                    return findNamed(*panel, "sellBtn");
            }
            return nullptr;
        case Kind::RaceStart:
            return findNamed(stage(), "startBtn");
        case Kind::GiftCollect:
            return giftControl("Collect");
        case Kind::BonusCollect:
            break;
        }
        return findNamed(stage(), "collectButton");
    }

    /// Taps the control where it takes a tap; a control that is hidden, covered or deaf offers nothing.
    void ask() { tapIfOffered(control()); }

    void tapIfOffered(const Ref<DisplayObject>& view) {
        if (view)
            if (const std::optional<Point> place = tappablePoint(*view))
                tap(*place);
        pauseBetweenTaps();
    }

    /// The buy button of the sale's panel, where its buy form shows.
    Ref<DisplayObject> buyControl() {
        for (const Ref<TradeObjectView>& panel : findAll<TradeObjectView>(stage())) {
            if (panel->tradeObjectId() != m_instrument)
                continue;
            for (const char* name : {"buyBtn", "buyUpBtn"})
                if (const Ref<DisplayObject> button = findNamed(*panel, name); button && button->visible())
                    return button;
        }
        return nullptr;
    }

    /// The gift's button with this label.
    Ref<DisplayObject> giftControl(std::string_view label) {
        for (const Ref<GiftRenderer>& row : findAll<GiftRenderer>(stage())) {
            if (row->data()->id != m_giftId)
                continue;
            // The label lets presses through to its button.
            const Ref<DisplayObject> text = findText(*row, label);
            return text ? Ref<DisplayObject>(text->parent()) : nullptr;
        }
        return nullptr;
    }

    /// The gift's remove button.
    Ref<DisplayObject> giftRemoveControl() {
        for (const Ref<GiftRenderer>& row : findAll<GiftRenderer>(stage())) {
            if (row->data()->id == m_giftId)
                return findNamed(*row, "removeButton");
        }
        return nullptr;
    }

    /// The Collect button of another gift's row.
    Ref<DisplayObject> otherGiftCollectControl() {
        for (const Ref<GiftRenderer>& row : findAll<GiftRenderer>(stage())) {
            if (row->data()->id == m_giftId)
                continue;
            if (const Ref<DisplayObject> text = findText(*row, "Collect"))
                return Ref<DisplayObject>(text->parent());
        }
        return nullptr;
    }

    /// Whether the work met a line fault, after which a sale may still reach the server for a while.
    bool faultsTheLine() const {
        switch (GetParam().situation) {
        case Situation::LostBeforeServer:
        case Situation::LostAfterServer:
        case Situation::ReadIsANumber:
        case Situation::ReadIsAText:
        case Situation::ReadHoldsARowWithoutToId:
            return true;
        default:
            return false;
        }
    }

    /// From now on every read of the positions gets this reply in place of its list.
    void spoilPositionReads(const std::function<Value(const Value& rows)>& spoil) {
        for (const int type : {REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID})
            server.rewrite(type, spoil);
    }

    void dismissAlerts() {
        while (const Ref<Alert> alert = find<Alert>(stage())) {
            tapText(*alert, "OK");
            advance(1s);
        }
    }

    /// The server ends the session, and the next poll shows the alert that offers Retry.
    void loseSession() {
        controls().endSessions();
        ASSERT_TRUE(advanceUntil([&] { return findText(stage(), "Retry") != nullptr; }, 10s));
    }

    /// A new login whose board's first read lags: what was done, or may have been, is not offered meanwhile.
    void logInAgain() {
        goToBackground();
        advance(10s);
        returnToForeground();
        awaitLobby();
        advance(1s);
        server.delayNext(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, 8s);
        showControl();
        ask();
    }

    int m_instrument = 0;
    int m_raceId = 0;
    int m_giftId = 0;
    int64_t m_coinsAtStart = 0;
    /// Of any result: only the work's own are celebrated here.
    std::shared_ptr<int> m_celebrations = std::make_shared<int>(0);
};

TEST_P(WorkLedgerTable, DoesTheWorkOnceAndOffersAgainOnlyWhatWasNotDone) {
    begin();
    const int type = requestType();
    switch (GetParam().situation) {
    case Situation::UnderWay:
        server.delayNext(type, 2s);
        ask();
        ask();
        break;
    case Situation::Refused:
        server.failNext(type, REFUSAL);
        ask();
        break;
    case Situation::LostBeforeServer:
        server.dropNext(type);
        ask();
        break;
    case Situation::RefusedAndItsReadLost:
        // The control is offered again once a read after the refusal has shown the board, and the read asked for at
        // once is answered only after its time-out: the board's poll asks again meanwhile.
        server.failNext(type, REFUSAL);
        server.arriveLate(REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS, 150s);
        ask();
        break;
    case Situation::LostAfterServer:
        server.loseNextReply(type);
        ask();
        break;
    case Situation::AskedLoggedOut:
        loop().runTurn([] { SrvBaseAction::setAuthToken(""); });
        ask();
        EXPECT_EQ(sent(), 0) << "nothing goes out without a login";
        logInAgain();
        break;
    case Situation::NewLoginWhileUnderWay:
        server.delayNext(type, 5s);
        ask();
        logInAgain();
        break;
    case Situation::NewLoginWhileOnTheLine:
        // The work reaches the server only after the new login's first reads were served, and a tap came between. It
        // belongs to a session that has ended, so the server refuses it, and the new login may ask for it again.
        server.arriveLate(type, 40s);
        ask();
        logInAgain();
        advance(10s);
        ask();
        advance(40s);
        break;
    case Situation::EndedWithLoginThenRetry:
        // The work reaches the server after its session has ended, and is refused there. Whoever asked for it hears
        // that it ended with its login, and after Retry the control offers it again, on the same screen.
        server.arriveLate(type, 30s);
        ask();
        loseSession();
        tapText(stage(), "Retry");
        advance(40s);
        break;
    case Situation::AskedWithoutSession:
        // Retry begins with the account merge, whose own login stands while the game shows: a tap then does nothing,
        // and nothing goes out under the merge's token, until the next login has read the player's figures.
        loseSession();
        LocalStore("mergeAccounts").remove("hasMerge");
        server.delayNext(REQUEST_TYPE_ACCOUNT_DETAILS, 5s);
        server.dropNext(REQUEST_TYPE_MERGE_ACCOUNTS_DATA);
        tapText(stage(), "Retry");
        advance(2s);
        ask();
        EXPECT_EQ(sent(), 0) << "nothing goes out while no session stands";
        advance(20s);
        break;
    case Situation::ReplyNamesOtherWork: {
        // The gift's other action is answered as though it were another gift's, done with: that tells nothing of this
        // gift, whose read then shows it sent back and still to collect.
        const int otherGift = findAll<GiftRenderer>(top()).at(0)->data()->id;
        server.rewrite(type, [otherGift, isFirst = true](const Value& response) mutable {
            if (!std::exchange(isFirst, false))
                return response;
            return Value::record({{"giftId", otherGift}, {"status", GiftVO::STATUS_COMPLETED}});
        });
        tapIfOffered(giftControl("Gift back"));
        advance(3s);
        dismissAlerts();
        ASSERT_EQ(sent(), 1);
        server.clearLog();
        ask();
        break;
    }
    case Situation::ReadIsANumber:
    case Situation::ReadIsAText:
    case Situation::ReadHoldsARowWithoutToId:
        // The sale never reaches the server, and no read of the positions from then on gets a list of them, the board's
        // nor the portfolio's: nothing settles the sale, and the position counts as open, as it is.
        server.dropNext(type);
        spoilPositionReads([situation = GetParam().situation](const Value& rows) {
            if (situation == Situation::ReadIsANumber)
                return Value(7);
            if (situation == Situation::ReadIsAText)
                return Value("positions");
            const Value spoilt = rows.clone();
            for (const Value& row : spoilt.items())
                row.remove("toId");
            return spoilt;
        });
        ask();
        if (GetParam().situation == Situation::ReadHoldsARowWithoutToId)
            open("portfolioButton");
        break;
    case Situation::RemovedWhileOnTheLine:
        // The gift's removal is asked for while its collection is on its way to the server, once another gift's
        // collection has had the list read again: sent, it would remove the gift first, and the collection would be
        // refused there.
        server.arriveLate(type, SrvActionGiftAction::LATE_ARRIVAL + 15s);
        ask();
        advance(2s);
        tapIfOffered(otherGiftCollectControl());
        advance(3s);
        tapIfOffered(giftRemoveControl());
        advance(SrvActionGiftAction::LATE_ARRIVAL * 2);
        break;
    case Situation::ArrivesAfterTimeOut:
        if (kind() == Kind::GiftCollect) {
            // The collection reaches the server after the client has given it up, and the read of the gifts that
            // follows the time-out shows the gift still to collect: until one sent a time-out after the fault has
            // told, no collection goes out.
            server.arriveLate(type, SrvActionGiftAction::LATE_ARRIVAL + 15s);
            ask();
            advance(SrvActionGiftAction::LATE_ARRIVAL + 5s);
            ask();
            advance(SrvActionGiftAction::LATE_ARRIVAL);
            break;
        }
        // The sale reaches the server after the client has given it up, and the reads between show the position open.
        // Until a read sent a time-out after the fault has told, no sale and no buy goes out on the trade object: a
        // buy would give the late sale a new position to sell.
        server.arriveLate(type, TIME_OUT + 15s);
        ask();
        waitPlaying(TIME_OUT + 5s);
        ask();
        advance(3s);
        tapIfOffered(buyControl());
        waitPlaying(15s);
        EXPECT_EQ(server.count(REQUEST_TYPE_BUY_TA), 0) << "a buy went out while the sale could still arrive";
        waitPlaying(TIME_OUT);
        EXPECT_TRUE(buyControl() && tappablePoint(*buyControl())) << "the buy is offered once the sale has settled";
        break;
    }
    // A sale or a gift's action whose line failed may reach the server for a time-out after, and no read sent before
    // then tells of it.
    if (kind() == Kind::Sale && faultsTheLine())
        waitPlaying(TIME_OUT);
    if (kind() == Kind::GiftCollect && faultsTheLine())
        advance(SrvActionGiftAction::LATE_ARRIVAL);
    advance(3s);
    dismissAlerts();
    advance(10s);
    ask();
    advance(8s);
    EXPECT_EQ(sent(), GetParam().expected.sent);
    EXPECT_EQ(isDone(), GetParam().expected.done);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
    if (kind() == Kind::Sale) {
        EXPECT_EQ(Model::shared().portfolioAssetsCounter(), std::ssize(positions())) << "open positions counted";
        EXPECT_LE(*m_celebrations, sent()) << "only a sale that went out is celebrated";
    }
}

constexpr Outcome ONCE{1, true};
constexpr Outcome AGAIN{2, true};

const Case CASES[] = {
    {Kind::Sale, Situation::UnderWay, ONCE},
    {Kind::Sale, Situation::Refused, AGAIN},
    {Kind::Sale, Situation::LostBeforeServer, AGAIN},
    {Kind::Sale, Situation::LostAfterServer, ONCE},
    {Kind::Sale, Situation::AskedLoggedOut, ONCE},
    {Kind::Sale, Situation::NewLoginWhileUnderWay, ONCE},
    {Kind::Sale, Situation::NewLoginWhileOnTheLine, AGAIN},

    {Kind::RaceStart, Situation::UnderWay, ONCE},
    {Kind::RaceStart, Situation::Refused, AGAIN},
    {Kind::RaceStart, Situation::LostBeforeServer, AGAIN},
    {Kind::RaceStart, Situation::LostAfterServer, ONCE},
    {Kind::RaceStart, Situation::AskedLoggedOut, ONCE},
    {Kind::RaceStart, Situation::NewLoginWhileUnderWay, ONCE},
    {Kind::RaceStart, Situation::NewLoginWhileOnTheLine, AGAIN},

    {Kind::GiftCollect, Situation::UnderWay, ONCE},
    {Kind::GiftCollect, Situation::Refused, AGAIN},
    {Kind::GiftCollect, Situation::LostBeforeServer, AGAIN},
    {Kind::GiftCollect, Situation::LostAfterServer, ONCE},
    {Kind::GiftCollect, Situation::AskedLoggedOut, ONCE},
    {Kind::GiftCollect, Situation::NewLoginWhileUnderWay, ONCE},
    {Kind::GiftCollect, Situation::NewLoginWhileOnTheLine, AGAIN},

    {Kind::BonusCollect, Situation::UnderWay, ONCE},
    // A refused collection is offered again by the five-minute check.
    {Kind::BonusCollect, Situation::Refused, Outcome{1, false}},
    {Kind::BonusCollect, Situation::LostBeforeServer, AGAIN},
    {Kind::BonusCollect, Situation::LostAfterServer, ONCE},
    {Kind::BonusCollect, Situation::AskedLoggedOut, ONCE},
    {Kind::BonusCollect, Situation::NewLoginWhileUnderWay, ONCE},
    {Kind::BonusCollect, Situation::NewLoginWhileOnTheLine, AGAIN},

    {Kind::GiftCollect, Situation::ReplyNamesOtherWork, ONCE},
    {Kind::Sale, Situation::ReadIsANumber, Outcome{1, false}},
    {Kind::Sale, Situation::ReadIsAText, Outcome{1, false}},
    {Kind::Sale, Situation::ReadHoldsARowWithoutToId, Outcome{1, false}},
    {Kind::Sale, Situation::ArrivesAfterTimeOut, ONCE},
    {Kind::GiftCollect, Situation::ArrivesAfterTimeOut, ONCE},
    // The other gift's collection goes out too.
    {Kind::GiftCollect, Situation::RemovedWhileOnTheLine, AGAIN},

    // Work whose login ended, and taps while no session stands. A sale that ended with its login waits in doubt for a
    // read, and a side game's turn for a read of the new login, so neither needs a row of its own here.
    {Kind::Sale, Situation::AskedWithoutSession, ONCE},
    {Kind::RaceStart, Situation::EndedWithLoginThenRetry, AGAIN},
    {Kind::GiftCollect, Situation::EndedWithLoginThenRetry, AGAIN},
    {Kind::GiftCollect, Situation::AskedWithoutSession, ONCE},
    {Kind::BonusCollect, Situation::EndedWithLoginThenRetry, AGAIN},
    {Kind::BonusCollect, Situation::AskedWithoutSession, ONCE},

    // A read that never comes back holds up no control that waits on it: a refused sale's panel waits for a read.
    {Kind::Sale, Situation::RefusedAndItsReadLost, AGAIN},
};

std::string nameOf(const testing::TestParamInfo<Case>& info) {
    static const char* const KINDS[] = {"Sale", "RaceStart", "GiftCollect", "BonusCollect"};
    static const char* const SITUATIONS[] = {"UnderWay",
                                             "Refused",
                                             "LostBeforeServer",
                                             "LostAfterServer",
                                             "AskedLoggedOut",
                                             "NewLoginWhileUnderWay",
                                             "NewLoginWhileOnTheLine",
                                             "ReplyNamesOtherWork",
                                             "ReadIsANumber",
                                             "ReadIsAText",
                                             "ReadHoldsARowWithoutToId",
                                             "ArrivesAfterTimeOut",
                                             "RemovedWhileOnTheLine",
                                             "EndedWithLoginThenRetry",
                                             "AskedWithoutSession",
                                             "RefusedAndItsReadLost"};
    return std::string(KINDS[static_cast<int>(info.param.kind)]) + "_" +
           SITUATIONS[static_cast<int>(info.param.situation)];
}

INSTANTIATE_TEST_SUITE_P(FourKinds, WorkLedgerTable, testing::ValuesIn(CASES), nameOf);

// A sale done stays done until a buy on the same trade object is known to have opened a new position: its answer says
// so, or a read sent after the sale shows the position. A buy that never reached the server frees nothing, so that a
// sale asked for again from an older list of positions, as the automatic sale does, is not sent.
class SaleAfterBuy : public StandinTest {};

TEST_F(SaleAfterBuy, ASaleDoneIsFreedOnlyByABuyThatOpenedANewPosition) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool readsPositions;
        int salesSent;
    };
    const Case cases[] = {
        {"buy answered", [] {}, false, 2},
        {"buy never arrived", [&] { server.dropNext(REQUEST_TYPE_BUY_TA); }, false, 1},
        {"buy never arrived, positions read", [&] { server.dropNext(REQUEST_TYPE_BUY_TA); }, true, 1},
        {"buy's reply lost, positions read", [&] { server.loseNextReply(REQUEST_TYPE_BUY_TA); }, true, 2},
    };
    logIn({});
    const std::vector<int> instruments = standin::instrumentIdsOf(LONG_TERM_TECH);
    ASSERT_GE(instruments.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, fault, readsPositions, salesSent] = cases[i];
        const int instrument = instruments[i];
        controls().givePosition(accountId(), instrument, 500);
        server.clearLog();
        make<SrvActionSell>(instrument);
        settle();
        fault();
        make<SrvActionBuy>(instrument, 100, 1, 100);
        settle();
        if (readsPositions) {
            make<SrvActionPortfolioList>(std::vector{instrument}, GameBoardModel::GAME_TYPE_GENERIC,
                                         GameBoardModel::SIDE_GAME_TYPE_ALL, std::vector<int>{});
            settle();
        }
        make<SrvActionSell>(instrument);
        settle();
        EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), salesSent) << name;
        EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty()) << name;
    }
}

// The buy's answer comes late, after a sale sent later has sold the position that the buy opened: that sale stays done.
TEST_F(SaleAfterBuy, ABuyAnsweredLateDoesNotFreeASaleSentAfterIt) {
    logIn({});
    const int instrument = standin::instrumentIdsOf(LONG_TERM_TECH).front();
    server.delayNext(REQUEST_TYPE_BUY_TA, 2s);
    make<SrvActionBuy>(instrument, 100, 1, 100);
    make<SrvActionSell>(instrument);
    advance(3s);
    ASSERT_TRUE(positions().empty());
    make<SrvActionSell>(instrument);
    settle();
    EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
    EXPECT_THAT(controls().repeatedWork(), testing::IsEmpty());
}

// A sale whose reply is lost, found done by its own read of the position, leaves the count of open positions true.
TEST_F(SaleAfterBuy, ASaleFoundDoneByAReadIsNoLongerCountedOpen) {
    logIn({});
    const std::vector<int> instruments = standin::instrumentIdsOf(LONG_TERM_TECH);
    controls().givePosition(accountId(), instruments.at(0), 500);
    controls().givePosition(accountId(), instruments.at(1), 500);
    make<SrvActionPortfolioList>(std::vector<int>{}, GameBoardModel::GAME_TYPE_GENERIC,
                                 GameBoardModel::SIDE_GAME_TYPE_ALL, std::vector<int>{});
    settle();
    ASSERT_EQ(Model::shared().portfolioAssetsCounter(), 2);

    server.loseNextReply(REQUEST_TYPE_SELL_TA);
    make<SrvActionSell>(instruments.at(0));
    settle();
    ASSERT_TRUE(SrvActionSell::isInDoubt(instruments.at(0)));
    advance(TIME_OUT + 5s);
    EXPECT_TRUE(SrvActionSell::isDone(instruments.at(0)));
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1);
    EXPECT_EQ(GameBoardModel::instance().portfolioAssetsCounter(), 1);
}

} // namespace

} // namespace vq
