#include "data/model/TradeObjectVOMocked.h"

#include "core/events/AppEventBus.h"
#include "data/model/TutorialModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vq {

namespace {

using VolatileData = TradingObjectVolytileDataVO;

constexpr std::array DAILY_CHANGES{2.3, 2.4, 2.5, 2.41, 2.65, 2.7, 2.44, 2.11, 2.05, 2.56, 2.5, 2.32};
constexpr std::array OPENING_CHANGES{0.0, -0.1, -0.2, -0.11, -0.12, -0.13, -0.07, 0.03, 0.14, 0.24, 1.07, 0.35, 0.16};
constexpr int SWING_SECONDS = 10;
constexpr double DEEPEST_LOSS = -0.9;
constexpr double RECOVERY = 2.9;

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

void swing(VolatileData& figures, double change) {
    figures.change = change;
    figures.dailyChange = cutToOneDecimal(figures.dailyChange + change);
    figures.state = VolatileData::STATE_RUNNING;
}

void playScript(VolatileData& figures, int tutorialState, int seconds) {
    const int swingSeconds = std::min(seconds, SWING_SECONDS);
    switch (tutorialState) {
    case TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_A:
        figures.dailyChange = DAILY_CHANGES[seconds % DAILY_CHANGES.size()];
        figures.state = VolatileData::STATE_PENDING;
        break;
    case TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_B:
        figures.change = OPENING_CHANGES[seconds % OPENING_CHANGES.size()];
        figures.state = VolatileData::STATE_RUNNING;
        break;
    case TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_C:
        swing(figures, DEEPEST_LOSS * swingSeconds / SWING_SECONDS);
        break;
    case TutorialModel::STATE_MOCKED_DATA_LEVEL_1_TRADE_D:
        swing(figures, DEEPEST_LOSS + RECOVERY * swingSeconds / SWING_SECONDS);
        break;
    }
    figures.value = cutToOneDecimal(figures.investment * (1 + figures.change));
    figures.profit = cutToOneDecimal(figures.value - figures.investment);
}

} // namespace

TradeObjectVOMocked::TradeObjectVOMocked() : TradeObjectVO(instrumentRecord()), m_clock(1s, {}) {
    populateVolyntileData(marketRecord());
    awaitStateChange();
}

const Ref<TradingObjectVolytileDataVO>& TradeObjectVOMocked::volytileData() {
    const auto& figures = TradeObjectVO::volytileData();
    playScript(*figures, TutorialModel::instance().state(), m_clock.currentCount());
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
