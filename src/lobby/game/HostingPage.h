#pragma once

#include "runtime/base/Object.h"

namespace vq {

/// Acts on what the page around the web layout tells the game: a tab that the player chose there, or a like.
class HostingPage : public Object {
public:
    void listen();
    void stopListening();

private:
    struct Subscription;
    static const Subscription SUBSCRIPTIONS[];

    void handleOpenBuyWindow();
    void handleInviteFriends();
    void handleFreeGifts();
    void handleResumeApp();
    void handleUserLiked();
    void closeLikePopup();
};

} // namespace vq
