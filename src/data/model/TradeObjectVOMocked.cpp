#include "data/model/TradeObjectVOMocked.h"

#include "core/events/AppEventBus.h"
#include "data/model/TutorialModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vq {

namespace {

using VolatileData = TradingObjectVolytileDataVO;

/// The day's change, in percent, while the player looks at the instrument.
constexpr std::array DAILY_CHANGES{2.3, 2.4, 2.5, 2.41, 2.65, 2.7, 2.44, 2.11, 2.05, 2.56, 2.5, 2.32};
// The position's move after the buy, as a share of the bid: a little to and fro, then a fall to a tenth of the bid and
// a rise to three times it.
constexpr std::array OPENING_MOVES{0.0, -0.1, -0.2, -0.11, -0.12, -0.13, -0.07, 0.03, 0.14, 0.24, 1.07, 0.35, 0.16};
constexpr int SWING_SECONDS = 10;
constexpr double DEEPEST_LOSS = -0.9;
constexpr double FINAL_GAIN = 2;
constexpr double OPENING_DAILY_CHANGE = 2.3;
constexpr double OPENING_PRICE = 100;
constexpr double PERCENT = 100;

// The bus would run a callback that is added from inside its own run at once, without end.
constexpr Milliseconds LISTEN_AGAIN_DELAY = 100ms;

Value instrumentRecord() {
    return Value::record({{"id", 1},
                          {"entityType", TradeObjectVO::ENTITY_TYPE},
                          {"name", "Apple"},
                          {"imgRegular", "apple.png"},
                          {"imgPath", "apple.png"},
                          {"categoryId", 2},
                          {"isActive", 1},
                          {"exchangeId", 3},
                          {"geolocationId", 1},
                          {"exchStatus", 1},
                          {"nextStatusChangeLeftTime", 14349}});
}

Value marketRecord() {
    return Value::record({{"id", 1},
                          {"entityType", VolatileData::ENTITY_TYPE_MARKET},
                          {"dailyChange", 2.3},
                          {"price", 100},
                          {"state", VolatileData::STATE_PENDING},
                          {"categoryMaxValue", 1.4437678}});
}

double cutToOneDecimal(double number) {
    return std::trunc(number * 10) / 10;
}

/// The price at a day's change of that many percent: 100 at the practice's opening change.
double priceAt(double dailyChange) {
    return OPENING_PRICE * (1 + dailyChange / PERCENT) / (1 + OPENING_DAILY_CHANGE / PERCENT);
}

/// The fall and the rise each take ten seconds, from the start of their state.
double scriptedMove(int tutorialState, int seconds) {
    const double progress = static_cast<double>(std::min(seconds, SWING_SECONDS)) / SWING_SECONDS;
    switch (tutorialState) {
    case TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_B:
        return OPENING_MOVES[seconds % OPENING_MOVES.size()];
    case TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_C:
        return DEEPEST_LOSS * progress;
    default:
        return DEEPEST_LOSS + (FINAL_GAIN - DEEPEST_LOSS) * progress;
    }
}

/// The card shows the position's change in percent, as of every position, so that -0.9 of the bid reads -90 %.
void showPosition(VolatileData& figures, double move) {
    figures.change = move * PERCENT;
    const double investment = std::max(0.0, figures.investment);
    // The bid and its share apart, so that a fall of 0.9 leaves 100 of 1000 and not 99.9, as 1 - 0.9 in binary would.
    figures.value = cutToOneDecimal(investment + investment * move);
    figures.profit = cutToOneDecimal(figures.value - investment);
}

} // namespace

TradeObjectVOMocked::TradeObjectVOMocked() : TradeObjectVO(instrumentRecord()), m_clock(1s, {}) {
    populateVolyntileData(marketRecord());
    awaitStateChange();
}

const Ref<TradingObjectVolytileDataVO>& TradeObjectVOMocked::volytileData() {
    const auto& figures = TradeObjectVO::volytileData();
    const int state = TutorialModel::instance().state();
    const int seconds = m_clock.currentCount();
    if (state < TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_B) {
        // Before the buy, and in the first of the tutorial's states, the instrument only moves about.
        m_dailyChangeAtBuy.reset();
        if (state == TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_A)
            figures->dailyChange = DAILY_CHANGES[seconds % DAILY_CHANGES.size()];
        figures->price = priceAt(figures->dailyChange);
        figures->state = VolatileData::STATE_PENDING;
        return figures;
    }
    if (!m_dailyChangeAtBuy)
        m_dailyChangeAtBuy = figures->dailyChange;
    // After the sale the figures rest where the practice ended, until the panel shows the buy form again.
    if (state <= TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_D) {
        m_moveSinceBuy = scriptedMove(state, seconds);
        m_movesTheDay = state != TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_B;
        figures->state = VolatileData::STATE_RUNNING;
    }
    // The fall and the rise move the day's change too, from the one at the buy rather than from the last read.
    figures->dailyChange = m_movesTheDay ? cutToOneDecimal(*m_dailyChangeAtBuy + m_moveSinceBuy) : *m_dailyChangeAtBuy;
    figures->price = priceAt(figures->dailyChange);
    showPosition(*figures, m_moveSinceBuy);
    return figures;
}

void TradeObjectVOMocked::awaitStateChange() {
    AppEventBus::addOnce(AppEventBus::TUTORIAL_STATE_CHANGE, {this, &TradeObjectVOMocked::handleStateChange});
}

void TradeObjectVOMocked::handleStateChange() {
    m_clock.restart();
    after(LISTEN_AGAIN_DELAY, {this, &TradeObjectVOMocked::awaitStateChange});
}

} // namespace vq
