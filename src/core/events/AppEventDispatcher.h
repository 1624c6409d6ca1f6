#pragma once

#include "core/events/EventWithData.h"

namespace vq {

/// The shared channel for a few application-wide notices, with ordinary, lasting listeners.
class AppEventDispatcher {
public:
    AppEventDispatcher() = delete;

    static constexpr const char* MISSIONS_SHOW_HIDE = "MISSIONS_SHOW_HIDE";
    /// The server has confirmed a buy or a sale: by its reply or, for a sale whose reply nobody heard, by a read.
    static constexpr const char* TRADE_MADE = "TRADE_MADE";
    /// A paid pack waits for the game server to confirm its receipt; the data is the store's purchase.
    static constexpr const char* PURCHASE_WAITING = "PURCHASE_WAITING";
    /// The game server has credited a paid pack; the data has its "itemId" and its "coins".
    static constexpr const char* PURCHASE_CREDITED = "PURCHASE_CREDITED";
    static constexpr const char* TRADE_OBJECT_AUTO_SALE = "TRADE_OBJECT_AUTO_SALE";
    /// A sale's result is celebrated: the data names the trade object as "id", and the "kind" as "coins", "stars",
    /// "gain" or "loss". Each result is to be celebrated once, and this says which one.
    static constexpr const char* RESULT_CELEBRATED = "RESULT_CELEBRATED";
    /// An entry of a work ledger has settled: the data names the "work" ("sale", "sideGame", "gift" or "hourlyBonus"),
    /// the "id" of what it was done to, and whether it is "done"; when not, it may be asked for again.
    static constexpr const char* WORK_SETTLED = "WORK_SETTLED";
    static constexpr const char* WORLDS_RESUMED = "WORLDS_RESUMED";
    static constexpr const char* CATEGORIES_RESUMED = "CATEGORIES_RESUMED";
    static constexpr const char* POPUP_BLOCKER_CLICK = "POPUP_BLOCKER_CLICK";

    static void addEventListener(std::string_view type, const Listener& listener);
    static void removeEventListener(std::string_view type, const Listener& listener);
    static void dispatchEvent(Event& event);
    static void dispatchEvent(Event&& event) { dispatchEvent(event); }
};

} // namespace vq
