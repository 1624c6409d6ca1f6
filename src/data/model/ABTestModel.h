#pragma once

#include "runtime/base/Object.h"

#include <array>
#include <cstdint>
#include <string>

namespace vq {

/// Splits the players into the variants of eight tests. Each test is one bit of the player's internal id, unless a
/// setting "1" or "0" under the test's name forces it.
class ABTestModel : public Object {
public:
    static constexpr uint32_t AB_TEST_BUY_CONINS = 1;
    static constexpr uint32_t AB_TEST_BUY_LEVERAGE = 2;
    static constexpr uint32_t AB_TEST_LEVEL_UP_BUTTON = 4;
    static constexpr uint32_t AB_TEST_PORTFOLIO_SELL_RESTART = 8;
    static constexpr uint32_t AB_TEST_LAST_SESSION_POPUP = 16;
    static constexpr uint32_t AB_TEST_SPEED_TRADING = 32;
    static constexpr uint32_t AB_TEST_COLLECT_LEADS_TEXTS = 64;
    static constexpr uint32_t AB_TEST_COLLECT_LEADS_API = 128;

    struct NamedTest {
        const char* name;
        uint32_t bit;
    };

    static ABTestModel& instance();
    static const std::array<NamedTest, 8>& testsDict();

    void init(uint32_t mask);
    bool test(uint32_t bit) const { return (m_mask & bit) != 0; }

    /// "NAME=1, NAME=0, …" for every test.
    std::string testsToString() const;

private:
    friend struct Maker;
    ABTestModel() = default;

    uint32_t m_mask = 0;
};

} // namespace vq
