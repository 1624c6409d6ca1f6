/*
 * Feeds raw rows to the record types and checks what they keep, reset or refuse. Most tests update
 * a single record step by step, because the outcome of a row depends on the rows before it. The
 * last test covers the range lookup.
 */
#include "data/DataTest.h"
#include "data/model/ABRangeTest.h"
#include "data/model/EvolutionVO.h"
#include "data/model/GiftVO.h"
#include "data/model/SideGameVO.h"

namespace vq {
namespace {

using Records = DataTest;

TEST_F(Records, AnotherEntityTypeLeavesTheDefaults) {
    // Every id field the records could read is present, so only the entity type can be the reason
    // they stay at -1.
    const Value record = json(R"({"entityType":1,"id":3,"giftId":3,"exchangeId":3,"categoryId":3})");
    EXPECT_EQ(make<EvolutionVO>(record)->id, -1);
    EXPECT_EQ(make<TradeObjectVO>(record)->exchangeData->id, -1);
    EXPECT_EQ(make<TradingObjectVolytileDataVO>(record)->id, -1);
    EXPECT_EQ(make<SideGameVO>(record)->categoryId, -1);
    EXPECT_EQ(make<GiftVO>(record)->id, -1);
}

TEST_F(Records, APositionGathersItsChangesUntilAMarketRowClearsIt) {
    const auto figures = make<TradingObjectVolytileDataVO>();
    figures->update(json(R"({"entityType":8,"state":1,"change":0.1,"investment":50,"profit":5,"buyDateTime":1e12})"));
    figures->update(json(R"({"entityType":8,"state":1,"change":0.2,"investment":50})"));
    figures->update(json(R"({"entityType":8,"state":4,"change":0.3,"investment":50})"));
    // Only the two rows with state 1 are gathered, not the one with state 4. Profit stays at 5
    // when a row leaves it out, whereas buyDateTime falls back to -1.
    EXPECT_THAT(figures->agregatedChange, testing::ElementsAre(0.1, 0.2));
    EXPECT_EQ(figures->profit, 5);
    EXPECT_EQ(figures->buyDateTime, -1);

    // Coming after a state 4 row and without an investment, this row starts the list afresh
    // instead of adding to it.
    figures->update(json(R"({"entityType":8,"state":1,"change":0.4})"));
    EXPECT_THAT(figures->agregatedChange, testing::ElementsAre(0.4));

    figures->update(json(R"({"entityType":11,"state":0})"));
    EXPECT_TRUE(figures->agregatedChange.empty());
    EXPECT_EQ(figures->investment, -1);
    EXPECT_EQ(figures->profit, 0);
}

TEST_F(Records, CountdownsRunOnTheLocalClock) {
    const auto figures = make<TradingObjectVolytileDataVO>();
    const auto exchange = make<ExchangeVO>();
    figures->setTimeLeft(30);
    exchange->setNextStatus(100);
    advance(10400ms);
    // After 10.4 seconds 89.6 are left for the exchange, cut to 89. The position has 19.6 left and
    // rounds to 20.
    EXPECT_EQ(exchange->nextStatusReal(), 89);
    EXPECT_EQ(figures->timeLeft(), 20);
    // The given 20 equals the value shown, so the old end time is kept: 19.4 are left after
    // another 0.2 seconds, which reads 19. A restart would have left 19.8, read as 20.
    figures->setTimeLeft(20);
    advance(200ms);
    EXPECT_EQ(figures->timeLeft(), 19) << "the agreeing value did not restart the countdown";
    advance(40s);
    // The countdown stops at zero and does not turn negative.
    EXPECT_EQ(figures->timeLeft(), 0);
}

TEST_F(Records, ASeriesKeepsOnlyItsNumbersAndAnEmptyOneLeavesTheGraph) {
    const auto tradeObject = make<TradeObjectVO>();
    // The text "null" and the empty piece after the last comma are dropped instead of becoming
    // zeros.
    tradeObject->populateGraphData(json(R"({"series":"1.5,null,2,-3.25,"})"));
    tradeObject->populateGraphData(json(R"({"series":""})"));
    EXPECT_THAT(tradeObject->graphData, testing::ElementsAre(1.5, 2, -3.25));
}

TEST_F(Records, AGiftsDateIsMillisecondsOrADateText) {
    const auto dateOf = [](const Value& date) {
        return make<GiftVO>(Value::record({{"entityType", 44}, {"date", date}}))->date;
    };
    EXPECT_EQ(dateOf(5000), 5000);
    // One day and one second after the epoch: 86400000 + 1000. The text is read as UTC, whatever
    // the machine's time zone.
    EXPECT_EQ(dateOf("1970-01-02 00:00:01"), 86401000);
    EXPECT_EQ(dateOf("soon"), std::nullopt);
}

TEST_F(Records, ARangeAnswersItsFirstBoundThatReachesTheKey) {
    // A bound includes its own key: 5 still belongs to the first range and 6 to the second.
    EXPECT_EQ(ABRangeTestLevelShield(5).value(), 0);
    EXPECT_EQ(ABRangeTestLevelShield(6).value(), 1);
    EXPECT_EQ(ABRangeTestLevelShield(46).value(), 9);
    EXPECT_EQ(ABRangeTestLevelBull(5).value(), 9);
    // The key 2 lies above the only bound, 1, so there is no answer.
    EXPECT_EQ(ABRangeTest<int>({{1, 7}}, 2).value(), std::nullopt);
}

} // namespace
} // namespace vq
