#include "lobby/game/AutoSale.h"

#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/protocol/Protocol.h"
#include "data/actions/TradingRequests.h"
#include "data/model/EvolutionModel.h"
#include "data/model/TutorialModel.h"
#include "support/StandinTest.h"

namespace vq {

namespace {

class AutomaticSale : public StandinTest {
protected:
    static constexpr int SPEED_INSTRUMENT = 1;

    // The default member initialisers run before this body, so the long instrument and the sale
    // object exist when they are used here.
    AutomaticSale() {
        logIn({});
        controls().givePosition(accountId(), SPEED_INSTRUMENT, 500);
        controls().givePosition(accountId(), longInstrument, 500);
        update();
    }

    void update() {
        sale->update();
        settle();
    }
    // Writes to the shared evolution model, so a new limit also applies to a position that is
    // already being watched.
    static void setLimit(int seconds) { EvolutionModel::instance().current()->lgShowCustom4 = seconds; }
    int sales() const { return server.count(REQUEST_TYPE_SELL_TA); }

    const int longInstrument = standin::instrumentIdsOf(LONG_TERM_TECH).front();
    const Ref<AutoSale> sale = make<AutoSale>();
};

TEST_F(AutomaticSale, SellsASpeedPositionOnceASecondAfterItsLimit) {
    Value announced;
    AppEventDispatcher::addEventListener(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE,
                                         detached([&](EventWithData& event) { announced = event.data; }));
    advance(30s);
    // A second list halfway through must not restart the count: 30 s + 30.9 s reads as 60 whole
    // seconds, not 30.
    update();
    advance(30900ms);
    EXPECT_EQ(sale->getRunnedTimeForTo(SPEED_INSTRUMENT), 60);
    EXPECT_EQ(sale->getRunnedTimeForTo(longInstrument), AutoSale::NOT_WATCHED);
    EXPECT_EQ(sales(), 0);

    advance(200ms);
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(announced["id"].toInt(), SPEED_INSTRUMENT);
    EXPECT_EQ(analytics().all(Service::Usage, "Sell TLT"), std::vector{json(R"({"to_ID":1})")});

    // Well past another full limit, a position that is sold must not be sold again, and the
    // long-term one stays.
    advance(70s);
    EXPECT_EQ(sales(), 1);
    EXPECT_EQ(positions().size(), 1u);
}

TEST_F(AutomaticSale, ALimitOfZeroSellsNothingAndALowerLimitSellsAtTheNextCheck) {
    setLimit(0);
    advance(10s);
    EXPECT_EQ(sales(), 0);
    // The position has already run for 10 s, beyond the new limit of 5, so the next check sells it
    // without a fresh count.
    setLimit(5);
    advance(1s);
    EXPECT_EQ(sales(), 1);
}

TEST_F(AutomaticSale, ARefusedSaleIsWatchedAfreshFromTheNextList) {
    server.failNext(REQUEST_TYPE_SELL_TA, 721);
    advance(65s);
    // The refusal ends the watch, and time alone does not bring it back; the update below starts
    // it again from 0.
    EXPECT_EQ(sale->getRunnedTimeForTo(SPEED_INSTRUMENT), AutoSale::NOT_WATCHED);
    update();
    EXPECT_EQ(sale->getRunnedTimeForTo(SPEED_INSTRUMENT), 0);
}

// The server never weighed the first two sales, and carried out the third: only the first two go out again, and each
// sale is shown once.
TEST_F(AutomaticSale, ASaleThatTheServerDidNotWeighGoesOutAgainAndOneItCarriedOutDoesNot) {
    // Here sent is the number of sale requests expected in the log, the failed one included.
    struct Case {
        const char* name;
        std::function<void()> fault;
        int sent;
    };
    int announced = 0;
    AppEventDispatcher::addEventListener(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE,
                                         detached([&](EventWithData&) { ++announced; }));
    const Case cases[] = {
        {"lost session", [&] { server.failNext(REQUEST_TYPE_SELL_TA, RESPONSE_ERROR_SESSION_LOST); }, 2},
        {"request lost", [&] { server.dropNext(REQUEST_TYPE_SELL_TA); }, 2},
        {"reply lost", [&] { server.loseNextReply(REQUEST_TYPE_SELL_TA); }, 1},
    };
    for (const auto& [name, fault, sent] : cases) {
        // The round before sold the speed position, so a new one is needed; the first round still
        // has the fixture's.
        if (positions().size() < 2) {
            controls().givePosition(accountId(), SPEED_INSTRUMENT, 500);
            update();
        }
        server.clearLog();
        announced = 0;
        fault();
        // A sale whose line failed may still reach the server for a while, and only a read after that tells of it.
        advance(SrvActionSell::LATE_ARRIVAL + 65s);
        EXPECT_EQ(sales(), sent) << name;
        EXPECT_EQ(positions().size(), 1u) << name;
        EXPECT_EQ(announced, 1) << name;
    }
    EXPECT_TRUE(controls().repeatedWork().empty());
}

TEST_F(AutomaticSale, RestsDuringTheTutorialAndCatchesUpAfterIt) {
    TutorialModel::instance().setState(TutorialModel::STATE_NORMAL);
    // Drops what the login and the fixture's own update logged, so that the sum below counts the
    // tutorial alone.
    server.clearLog();
    update();
    advance(70s);
    EXPECT_EQ(server.count(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST) + sales(), 0);

    TutorialModel::instance().setState(TutorialModel::STATE_INACTIVE);
    // The 70 s spent in the tutorial still count, so this update sells without any further wait.
    update();
    EXPECT_EQ(sales(), 1);
}

} // namespace

} // namespace vq
