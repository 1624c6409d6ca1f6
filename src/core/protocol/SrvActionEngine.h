#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

enum class SendAtOnce { No, Yes };

/// Polls the game server: on each tick, the registered requests that are due travel in one batch.
class SrvActionEngine {
public:
    SrvActionEngine() = delete;

    static constexpr int INTERVAL_IN_SECONDS = 2;

    /// Holds a lazy request until it is removed. The interval counts ticks and is cut to a whole number; 0 is every
    /// tick. While the request is in flight by itself (sent at once, or by its owner between ticks) the ticks pass it
    /// over, until it has waited its interval and at least three ticks: then it travels in the next due batch.
    static void addAction(const Ref<SrvBaseAction>& action, double interval, SendAtOnce atOnce = SendAtOnce::No);
    /// Cancels a registered request, and passes over its part of any batch in flight. Bears null.
    static void removeAction(const Ref<SrvBaseAction>& action);
    /// Batches that are in flight can no longer answer or fail.
    static void removeAllActions();

    static void resume();
    static void pause();

    /// Gets the error of every batch that fails as a whole.
    static void setGlobalErrorHandler(const ErrorCallback& handler);
};

} // namespace vq
