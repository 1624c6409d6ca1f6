#include "core/protocol/SrvActionEngine.h"

#include "core/protocol/SrvCompositeActionWrapper.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"
#include "runtime/base/Timer.h"

#include <algorithm>

namespace vq {

namespace {

/// However often a request is due, a reply to it of its own sending is awaited this many ticks at least.
constexpr int PATIENCE_TICKS = 3;

class Poller : public Object {
public:
    Timer timer{Seconds(SrvActionEngine::INTERVAL_IN_SECONDS), {this, &Poller::tick}};
    ErrorCallback globalErrorHandler;

    bool isRegistered(const SrvBaseAction* action) const {
        return std::ranges::any_of(m_registrations,
                                   [&](const Registration& each) { return each.action.get() == action; });
    }

    void add(const Ref<SrvBaseAction>& action, int interval) { m_registrations.push_back({action, interval}); }

    void remove(const Ref<SrvBaseAction> action) {
        action->cancel();
        std::erase_if(m_registrations, [&](const Registration& each) { return each.action.get() == action.get(); });
        std::erase(m_queue, action.get());
        for (const Weak<SrvCompositeAction>& batch : m_batches) {
            if (batch)
                batch->withdraw(action);
        }
    }

    void removeAll() {
        while (!m_registrations.empty())
            remove(m_registrations.back().action);
        ++m_generation;
    }

private:
    struct Registration {
        Ref<SrvBaseAction> action;
        int interval;
    };

    void tick() {
        for (const auto& [action, interval] : m_registrations) {
            const bool isDue = interval == 0 || timer.currentCount() % interval == 0;
            if (!isDue || action->isDisposed() || std::ranges::count(m_queue, action) != 0)
                continue;
            if (action->isBusy()) {
                if (!isOverdue(*action, interval))
                    continue;
                // Its reply may never come, and a screen that waits on the next read would wait for as long as the
                // time-out: the request is asked again in the batch, and its own exchange is given up unheard.
                action->cancel();
            }
            m_queue.push_back(action);
        }
        if (!m_queue.empty())
            sendQueue();
    }

    /// A request that went out by itself, when it was sent at once or asked for between ticks, is skipped by the
    /// ticks while its reply may still come in time: for as long as its interval, and at least `PATIENCE_TICKS`.
    static bool isOverdue(const SrvBaseAction& action, int interval) {
        const Milliseconds patience =
            Seconds(SrvActionEngine::INTERVAL_IN_SECONDS) * std::max(interval, PATIENCE_TICKS);
        return loop().now() - action.sentAt() >= patience;
    }

    void sendQueue() {
        if (m_currentBatch && !m_currentBatch->isBusy())
            m_currentBatch->dispose();
        const ErrorCallback onFailure{this, [this, generation = m_generation](const Error& error) {
                                          if (generation == m_generation)
                                              handleBatchFailure(error);
                                      }};
        m_currentBatch = make<SrvCompositeActionWrapper>(std::exchange(m_queue, {}), nullptr, onFailure);
        std::erase_if(m_batches, [](const Weak<SrvCompositeAction>& batch) { return !batch; });
        m_batches.push_back(m_currentBatch);
    }

    // Works on the newest batch, whichever one failed: that one holds what is worth asking again.
    void handleBatchFailure(const Error& error) {
        for (const Ref<SrvBaseAction>& member : m_currentBatch->requestList()) {
            if (isRegistered(member))
                m_queue.push_back(member);
        }
        m_currentBatch->dispose();
        if (timer.running()) {
            timer.stop();
            timer.start();
        }
        // A batch whose session ended is asked again in the next; the session's end was told already.
        if (!SrvBaseAction::isUnsentOrEnded(error))
            globalErrorHandler(error);
    }

    std::vector<Registration> m_registrations;
    ActionList m_queue;
    Ref<SrvCompositeAction> m_currentBatch;
    /// Several are in flight when replies take longer than a tick.
    std::vector<Weak<SrvCompositeAction>> m_batches;
    /// Rises with each `removeAll`, so that the batches of a session that has ended can be told apart.
    int m_generation = 0;
};

Poller& poller() {
    return global<Poller>();
}

} // namespace

void SrvActionEngine::addAction(const Ref<SrvBaseAction>& action, double interval, SendAtOnce atOnce) {
    if (action->state() != STATE_INIT)
        throw Error("action must be in init state. set lazy to true, on initialisation");
    if (poller().isRegistered(action))
        throw Error("action exists");
    poller().add(action, std::max(0, toInt(interval)));
    if (atOnce == SendAtOnce::Yes)
        action->send();
}

void SrvActionEngine::removeAction(const Ref<SrvBaseAction>& action) {
    if (poller().isRegistered(action))
        poller().remove(action);
}

void SrvActionEngine::removeAllActions() {
    poller().removeAll();
}

void SrvActionEngine::resume() {
    poller().timer.start();
}

void SrvActionEngine::pause() {
    poller().timer.stop();
}

void SrvActionEngine::setGlobalErrorHandler(const ErrorCallback& handler) {
    poller().globalErrorHandler = handler;
}

} // namespace vq
