#pragma once

#include "core/events/EventWithData.h"
#include "runtime/art/MovieClip.h"
#include "runtime/base/Timer.h"

namespace vq {

/// A short ribbon under the toolbar that tells the player how a paid pack is doing: that it waits for the game server,
/// and how many coins it brought once the server has credited it. It lives in the main view's layers, above the
/// popups, and takes no input. Its listeners end with it.
class PurchaseNotice : public Sprite {
public:
    PurchaseNotice();

private:
    void handleWaiting();
    void handleCredited(EventWithData& event);
    void show(const std::vector<std::string>& message);
    void handleShown();

    Ref<MovieClip> m_ribbon;
    Timer m_hide;
};

} // namespace vq
