#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vq {

/// One-shot callbacks by event type: each waits for the next time that its type is fired, and is then forgotten.
class AppEventBus {
public:
    AppEventBus() = delete;

    static constexpr const char* BUY_CLICK = "BUY_CLICK";
    static constexpr const char* BUY_TRY = "BUY_TRY";
    static constexpr const char* BUY_SUCCESS = "BUY_SUCCESS";
    static constexpr const char* SELL_CLICK = "SELL_CLICK";
    static constexpr const char* SELL_TRY = "SELL_TRY";
    static constexpr const char* SELL_SUCCESS = "SELL_SUCCESS";
    static constexpr const char* SELL_SUCCESS_PROFIT = "SELL_SUCCESS_PROFIT";
    static constexpr const char* SELL_SUCCESS_LOSS = "SELL_SUCCESS_LOSS";
    static constexpr const char* INVITE_POPUP_CLOSED = "INVITE_POPUP_CLOSED";
    static constexpr const char* GAME_SECTION_CHANGED = "GAME_SECTION_CHANGED";
    static constexpr const char* GAMEBOARD_RESUMED = "GAMEBOARD_RESUMED";
    static constexpr const char* GAMEBOARD_RESIGNED = "GAMEBOARD_RESIGNED";
    static constexpr const char* CATEGORIES_RESUMED = "CATEGORIES_RESUMED";
    static constexpr const char* CATEGORIES_RESIGNED = "CATEGORIES_RESIGNED";
    static constexpr const char* WORLDS_RESUMED = "WORLDS_RESUMED";
    static constexpr const char* WORLDS_RESIGNED = "WORLDS_RESIGNED";
    static constexpr const char* CATEGORIES_SECTION_TAB_SELECTED = "CATEGORIES_SECTION_TAB_SELECTED";
    static constexpr const char* CATEGORY_CLICK = "CATEGORY_CLICK";
    static constexpr const char* POPUP_OPEN = "POPUP_OPEN";
    static constexpr const char* TUTORIAL_STATE_CHANGE = "TUTORIAL_STATE_CHANGE";
    static constexpr const char* MISSIONS_SHOW_HIDE = "MISSIONS_SHOW_HIDE";
    static constexpr const char* UPDATE_SOUND_STATE = "UPDATE_SOUND_STATE";

    /// A callback that is added twice runs twice.
    static void addOnce(std::string_view type, const Callback& callback);
    /// Without a callback, removes all of that type.
    static void removeCall(std::string_view type, const Callback& callback = {});
    /// Runs the last added first, and also those that are added meanwhile: a callback must not add itself again.
    static void fire(std::string_view type, const Value& data = {});
};

} // namespace vq
