/*
 * Keeps one bit per test in a shared mask, which init fills and test reads; before init every test
 * is off. One table of names and bits drives both the forced settings and the printed list.
 */
#include "data/model/ABTestModel.h"

#include "core/config/Config.h"
#include "runtime/base/Globals.h"

#include <fmt/format.h>

namespace vq {

ABTestModel& ABTestModel::instance() {
    return global<ABTestModel>();
}

const std::array<ABTestModel::NamedTest, 8>& ABTestModel::testsDict() {
    static constexpr std::array<NamedTest, 8> TESTS{{
        {"AB_TEST_BUY_CONINS", AB_TEST_BUY_CONINS},
        {"AB_TEST_BUY_LEVERAGE", AB_TEST_BUY_LEVERAGE},
        {"AB_TEST_LEVEL_UP_BUTTON", AB_TEST_LEVEL_UP_BUTTON},
        {"AB_TEST_PORTFOLIO_SELL_RESTART", AB_TEST_PORTFOLIO_SELL_RESTART},
        {"AB_TEST_LAST_SESSION_POPUP", AB_TEST_LAST_SESSION_POPUP},
        {"AB_TEST_SPEED_TRADING", AB_TEST_SPEED_TRADING},
        {"AB_TEST_COLLECT_LEADS_TEXTS", AB_TEST_COLLECT_LEADS_TEXTS},
        {"AB_TEST_COLLECT_LEADS_API", AB_TEST_COLLECT_LEADS_API},
    }};
    return TESTS;
}

void ABTestModel::init(uint32_t mask) {
    // The mask is replaced first, so settings forced by an earlier call do not linger.
    m_mask = mask;
    for (const auto& [name, bit] : testsDict()) {
        const std::string forced = Config::Instance().getValueFor(name).toText();
        // Only "1" and "0" override the player's bit. With mask 5, forcing AB_TEST_BUY_CONINS to
        // "0" clears bit 1 and leaves 4.
        if (forced == "1")
            m_mask |= bit;
        else if (forced == "0")
            m_mask &= ~bit;
    }
}

std::string ABTestModel::testsToString() const {
    std::vector<std::string> entries;
    for (const auto& [name, bit] : testsDict())
        entries.push_back(fmt::format("{}={:d}", name, test(bit)));
    return fmt::to_string(fmt::join(entries, ", "));
}

} // namespace vq
