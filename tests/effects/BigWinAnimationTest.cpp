/*
 * Plays the big win clip on a headless stage and checks its timing, the digits it stops on, the
 * types it accepts and its cleanup on removal. The digits are read from the positions of the drums
 * themselves, so the tests see what a player would see.
 */
#include "effects/bigwin/BigWinAnimation.h"

#include "effects/bigwin/CoinTrailParticle.h"
#include "effects/bigwin/DigitRotator.h"
#include "effects/bigwin/ZoomInMc.h"
#include "effects/fireworks/LevelUp.h"
#include "runtime/tween/Tween.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using testing::IsEmpty;
using testing::Not;

// Puts clips on the stage and reads the counter back. The reading covers the whole stage, so a
// test should show one clip at a time.
class BigWin : public HeadlessTest {
protected:
    Ref<BigWinAnimation> show(const Value& type, const Value& amount) {
        return stage().addChild(make<BigWinAnimation>(Value::record({{"type", type}, {"amount", amount}})));
    }

    /// The digits that stand in the middle of their drums.
    std::string reading() {
        std::string digits;
        for (const auto& digit : findAll<DigitRotatorDigit>(stage())) {
            // A digit counts only when it stands exactly at the centre, so rolling drums add
            // nothing. Frame 10 stands for the digit 0, hence the remainder.
            if (digit->y() == 0)
                digits += std::to_string(digit->currentFrame() % 10);
        }
        return digits;
    }
};

TEST_F(BigWin, AJackpotRollsForEightSecondsAndEndsReadingItsAmount) {
    const auto clip = show(100, 2200);
    advance(7900ms);
    // Just before the eight seconds are over no drum has come to rest, and the coins are still
    // flying.
    EXPECT_EQ(reading(), "");
    EXPECT_THAT(findAll<CoinTrailParticle>(*clip), Not(IsEmpty()));
    advance(2200ms);
    EXPECT_EQ(reading(), "2200");
    EXPECT_THAT(findAll<CoinTrailParticle>(*clip), IsEmpty());
    EXPECT_NEAR(clip->child("Counter")->bounds().center().x, 380, 5);
}

TEST_F(BigWin, ANewAmountStartsOverAndEveryDigitStopsWithinSixtyFrames) {
    const auto clip = show("bigwin", 0);
    clip->stopCounter();
    advance(50ms);
    EXPECT_EQ(reading(), "0");

    // The counter is stopped once shortly after its start and once well into the roll, and must
    // land on the amount both times.
    for (const auto rolling : {200ms, 1500ms}) {
        // Ten different digits show up any swapped drum, and the amount is too large for a 32-bit
        // integer.
        clip->setAmount(9876543210.0);
        advance(rolling);
        EXPECT_THAT(findAll<CoinTrailParticle>(*clip), Not(IsEmpty()));
        clip->stopCounter();
        advance(2s);
        EXPECT_EQ(reading(), "9876543210");
    }
}

TEST_F(BigWin, TheTypeIsAPercentageOrAName) {
    const auto clip = make<BigWinAnimation>();
    EXPECT_FALSE(clip->visible());
    // Numbers and numeric texts are read as percentages, and names are matched without regard to
    // case.
    const std::pair<Value, const char*> types[] = {
        {100, "Jackpot"}, {50, "BigWin"}, {"100", "Jackpot"}, {"bigwin", "BigWin"}, {"JACKPOT", "Jackpot"}};
    for (const auto& [value, type] : types)
        EXPECT_EQ(clip->setType(value).getType(), type) << value.toText();

    const auto failsWith = [](const char* message) { return testing::ThrowsMessage<Error>(testing::StrEq(message)); };
    EXPECT_THAT([&] { clip->setType(30); }, failsWith("Invalid type, please use percent bigger than 50% (30)"));
    EXPECT_THAT([&] { show(0.7, 1); }, failsWith("Invalid type, please use BigWin or Jackpot (0.7)"));
    EXPECT_THAT([] { make<DigitRotator>(1, 3); },
                failsWith("Invalid type, please use 1 for silver and 2 for gold (3)"));
    // The refused 30 left the type at the last valid one from the list above.
    EXPECT_EQ(clip->getType(), "Jackpot");
}

TEST_F(BigWin, ARemovedClipComesToRestEvenIfSomebodyStillHoldsIt) {
    const auto clip = show(100, 55);
    advance(7100ms);
    EXPECT_TRUE(isTweening(*find<ZoomInMc>(*clip)));
    // The new amount starts the clip over just before it is removed, so there is running work to
    // be stopped. The test's own reference keeps the object alive, so its destruction cannot do
    // the stopping.
    clip->setAmount(66).removeFromParent();
    // Lasts as long as the first run took to reach its zoom, which would show up here if the clip
    // had gone on.
    advance(7100ms);
    EXPECT_EQ(tweenCount(), 0);
    EXPECT_THAT(findAll<CoinTrailParticle>(*clip), IsEmpty());
}

TEST_F(BigWin, ItsDefaultsDropUnknownKeysWhereThoseOfTheLevelUpKeepThem) {
    const Value defaults = Value::record({{"type", 1}, {"speed", 50}});
    const Value given = Value::record({{"type", 0}, {"color", 7}});
    // Both let the given type replace the default and keep the missing speed. They differ only
    // over "color", which has no default.
    EXPECT_EQ(BigWinAnimation::overrideDefaults(defaults, given).toText(), R"({"type":0,"speed":50})");
    EXPECT_EQ(LevelUp::overrideDefaults(defaults, given).toText(), R"({"type":0,"speed":50,"color":7})");
}

} // namespace
} // namespace vq
