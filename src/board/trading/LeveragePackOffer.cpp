/*
 * Fetches the list of power-play packs, keeps the cheapest and buys it on request. The pack chosen
 * from the latest reply is the state that quantity(), price() and buy() share, so they have
 * meaning only after choose() has found one.
 */
#include "board/trading/LeveragePackOffer.h"

#include "board/CoinPackOffer.h"
#include "core/stats/Report.h"
#include "data/actions/StoreRequests.h"
#include "runtime/base/Numbers.h"

namespace vq {

void LeveragePackOffer::loadLeveragePackages(const Chosen& chosen) {
    if (m_getLeverageDataAction)
        m_getLeverageDataAction->cancel();
    m_getLeverageDataAction = make<SrvActionGetLeverageBuyDetails>(
        Callback{this, [this, chosen](const Value& packs) { choose(packs, chosen); }}, detached(&logPackListError));
}

void LeveragePackOffer::choose(const Value& packs, const Chosen& chosen) {
    m_cheapestLevaragePack = nullptr;
    for (const Value& pack : packs.items()) {
        // The comparison is strict, so of equal prices the earlier pack stays: with 500, 300 and
        // 300 coins the second is kept.
        if (!m_cheapestLevaragePack || (pack["leverage"] && pack["coins"] && pack["coins"].toNumber() < price()))
            m_cheapestLevaragePack = pack;
    }
    if (m_cheapestLevaragePack)
        chosen(quantity(), price());
}

double LeveragePackOffer::quantity() const {
    // The list gives power play in hundredths: 300 becomes a quantity of 3.
    return m_cheapestLevaragePack["leverage"].toNumber() / 100;
}

double LeveragePackOffer::price() const {
    return m_cheapestLevaragePack["coins"].toNumber();
}

void LeveragePackOffer::buy() {
    if (!m_cheapestLevaragePack)
        return;
    if (m_buyPowerupAction)
        m_buyPowerupAction->dispose();

    // Quantity and price are copied now, because a new load may replace the chosen pack before the
    // purchase is answered.
    const auto reportBought = [quantity = quantity(), price = price()] {
        reportStep({"Navigation", "Buy power play", "reply", quantity},
                   Value::record({{"package_price", price}, {"success", true}}),
                   "Bought power plays/" + numberToText(price));
    };
    const auto reportFailed = [] { reportWebEvent({"Navigation", "Buy power play", "error", 0}); };
    m_buyPowerupAction = make<SrvActionBuyPowerup>(price(), quantity(), m_cheapestLevaragePack["id"].toText(),
                                                   detached(reportBought), detached(reportFailed));
}

} // namespace vq
