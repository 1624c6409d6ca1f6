/*
 * Replaces the player's polled figures with chosen ones and reads the toolbar, whose balance is
 * the coins plus the value of the positions.
 */
#include "runtime/text/TextField.h"
#include "support/StoreTest.h"

namespace vq {
namespace {

class MoneyTexts : public StoreTest {
protected:
    std::string fieldText(const char* name) { return findNamed(stage(), name).as<TextField>()->text(); }

    /// The player's figures as another server might send them.
    void sendFigures(const Value& coins, const Value& positionsValue) {
        // The handler runs on a later reply, so it copies both values.
        server.rewrite(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS, [=](const Value& figures) {
            figures.set("coins", coins);
            figures.set("totalValue", positionsValue);
            return figures;
        });
        advance(3s);
    }
};

TEST_F(MoneyTexts, TheToolbarShowsTheCentsThatCameAndKeepsTheLastGoodFigure) {
    play({.coins = 5000});
    sendFigures(5000, 353.85);
    EXPECT_EQ(fieldText("balanceTF"), "$5,353.85");
    EXPECT_EQ(fieldText("coinsTF"), "$5,000");

    // A figure that is no number leaves its field alone. With coins of 4800.1 and a value of "x",
    // the coins change but the balance stays at $5,353.85 until both are numbers again.
    sendFigures("x", 353.85);
    EXPECT_EQ(fieldText("coinsTF"), "$5,000");
    EXPECT_EQ(fieldText("balanceTF"), "$5,353.85");
    sendFigures(4800.1, "x");
    EXPECT_EQ(fieldText("coinsTF"), "$4,800.1");
    EXPECT_EQ(fieldText("balanceTF"), "$5,353.85");
    sendFigures(4800.1, 0.2);
    EXPECT_EQ(fieldText("balanceTF"), "$4,800.3");
}

} // namespace
} // namespace vq
