/*
 * Loads the list of coin packs, keeps the one that suits the player and buys it on request, so
 * buy() depends on an earlier successful load.
 */
#include "board/CoinPackOffer.h"

#include "core/Logger.h"
#include "core/stats/Report.h"
#include "data/actions/StoreRequests.h"
#include "data/model/UserModel.h"

namespace vq {

void logPackListError() {
    Logger::debug("got coins data error");
}

void CoinPackOffer::loadCoinsPackages(const Callback& chosen) {
    // Drops a load still under way, so that its answer cannot replace the newer one.
    if (m_getCoinsDataAction)
        m_getCoinsDataAction->dispose();
    m_getCoinsDataAction = make<SrvActionGetCoinsData>(
        Callback{this, [this, chosen](const Value& packs) { choose(packs, chosen); }}, detached(&logPackListError));
}

void CoinPackOffer::choose(const Value& packs, const Callback& chosen) {
    const Ref<UserModel> player = UserModel::current();
    const bool wantsDearest = player && player->hasDeposited;
    Value best;
    for (const Value& pack : packs.items()) {
        const double extra = pack["price"].toNumber() - best["price"].toNumber();
        // The first pack is taken as it is; later ones need a price and coins. From prices 5, 2
        // and 9, a player who has paid gets 9, another gets 2. Equal prices keep the earlier pack.
        if (!best || (pack["price"] && pack["coins"] && (wantsDearest ? extra > 0 : extra < 0)))
            best = pack;
    }
    // An empty list clears the previous offer too.
    m_neededCoinsPack = best;
    if (best)
        chosen(best);
}

void CoinPackOffer::buy() {
    const Value& pack = m_neededCoinsPack;
    if (!pack)
        return;
    if (m_buyCreditAction)
        m_buyCreditAction->dispose();

    const auto report = [price = pack["price"]] {
        reportStep({"Navigation", "Buy coins", "reply", 0},
                   Value::record({{"package_price", price}, {"success", true}}), "Bought coins/" + price.toText());
    };
    m_buyCreditAction = make<SrvActionBuyCoins>(pack["id"].toInt(), pack["extId"].toText(), pack["coins"].toNumber(),
                                                pack["price"].toNumber(), detached(report));
}

} // namespace vq
