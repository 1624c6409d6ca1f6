#pragma once

#include "core/events/EventWithData.h"

namespace vq {

/// The shared channel for a few application-wide notices, with ordinary, lasting listeners.
class AppEventDispatcher {
public:
    AppEventDispatcher() = delete;

    static constexpr const char* MISSIONS_SHOW_HIDE = "MISSIONS_SHOW_HIDE";
    /// The server has confirmed a buy or a sale.
    static constexpr const char* TRADE_MADE = "TRADE_MADE";
    static constexpr const char* TRADE_OBJECT_AUTO_SALE = "TRADE_OBJECT_AUTO_SALE";
    static constexpr const char* WORLDS_RESUMED = "WORLDS_RESUMED";
    static constexpr const char* CATEGORIES_RESUMED = "CATEGORIES_RESUMED";
    static constexpr const char* POPUP_BLOCKER_CLICK = "POPUP_BLOCKER_CLICK";

    static void addEventListener(std::string_view type, const Listener& listener);
    static void removeEventListener(std::string_view type, const Listener& listener);
    static void dispatchEvent(Event& event);
    static void dispatchEvent(Event&& event) { dispatchEvent(event); }
};

} // namespace vq
