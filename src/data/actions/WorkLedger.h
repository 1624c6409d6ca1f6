#pragma once

#include "core/events/AppEventDispatcher.h"
#include "core/protocol/SrvBaseAction.h"
#include "runtime/base/Clock.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace vq {

/// Work in doubt that no screen's read settles is asked about by a read of its own: first after this wait, then after
/// a growing one while that read fails too.
constexpr Milliseconds FIRST_SETTLING_WAIT = 3s;
constexpr Milliseconds LONGEST_SETTLING_WAIT = 60s;

inline Milliseconds nextSettlingWait(Milliseconds wait) {
    return std::clamp(wait * 2, FIRST_SETTLING_WAIT, LONGEST_SETTLING_WAIT);
}

/// How far a piece of once-only work has come.
enum class WorkState {
    UnderWay, ///< Sent, and neither answered nor failed.
    InDoubt,  ///< It failed on the line, or its login ended before its answer: it may have been done all the same.
    Done,     ///< Its answer, or a read, showed it done.
};

/// What a kind of work does where the kinds differ. A line fault is the same for all: the server may have acted, so
/// the work waits in doubt for a read sent after the fault.
struct WorkPolicy {
    /// Whether an entry holds in the logins after its own, until a read settles it. Otherwise a new login begins with
    /// none, and an entry of an earlier login counts for nothing.
    bool outlivesLogin = false;
    /// Whether work whose line failed may still reach the server for a while, as long as its kind reckons: until
    /// `noteArrivalOver`, no read of its login tells of it, since the server may yet act on it after the read.
    bool mayArriveLate = false;
};

/// The record of one kind of work that must be done once (a sale, a side game's turn, a gift's action, the hourly
/// bonus's collection), keyed by what it is done to. While an entry holds, the work is not sent again, whoever asks.
///
/// A request sends its work through `send`, which records it as under way and takes the record back when the request
/// did not go out (nobody was logged in). Its answer makes the entry done, its refusal takes it back, and a line fault
/// leaves it in doubt. A read settles what it tells of: only a read sent after the work was answered or met its
/// fault (`isToldBy`) knows more than the ledger, since one sent before may have been served before the work; for
/// work that may arrive late, only one sent after its kind has reckoned it can no longer arrive.
///
/// Each time an entry settles (it becomes done, or is taken back, or its request did not go out) the ledger fires
/// `AppEventDispatcher::WORK_SETTLED` with the "work", the "id" of what it was done to and whether it is "done", so
/// that screens follow the ledger instead of keeping their own record.
template <class Key>
class WorkLedger {
public:
    struct Entry {
        WorkState state = WorkState::UnderWay;
        int login = 0;          ///< The login in which it was sent, answered or settled last.
        int settledAt = 0;      ///< The send count when it was answered, met its fault or was read.
        int sentAs = 0;         ///< The send number of the request that carried it; 0 for work that only a read showed.
        bool mayArrive = false; ///< In doubt, it may still reach the server (`WorkPolicy::mayArriveLate`).
    };
    enum class Sending { Sent, Held, NotSent };

    WorkLedger(const char* work, WorkPolicy policy) : m_work(work), m_policy(policy) {}

    /// The entry that holds now; null when there is none, or when its login has ended and it does not outlive it.
    const Entry* find(const Key& key) const {
        const auto entry = m_entries.find(key);
        if (entry == m_entries.end() || !isCurrent(entry->second))
            return nullptr;
        return &entry->second;
    }
    bool holds(const Key& key) const { return find(key) != nullptr; }
    bool isDone(const Key& key) const { return stateIs(key, WorkState::Done); }
    /// Whether nobody knows if the work was done: it failed on the line, or its login ended before its answer.
    bool isInDoubt(const Key& key) const {
        const Entry* entry = find(key);
        return entry && (entry->state == WorkState::InDoubt || isOrphaned(*entry));
    }
    /// Whether the work is under way in this login, answered by nothing yet.
    bool isUnderWay(const Key& key) const {
        const Entry* entry = find(key);
        return entry && entry->state == WorkState::UnderWay && !isOrphaned(*entry);
    }

    /// Whether work in doubt may still reach the server in this login, so that no read tells of it yet.
    bool awaitsArrival(const Key& key) const {
        const Entry* entry = find(key);
        return entry && entry->mayArrive && entry->login == SrvBaseAction::loginGeneration();
    }

    /// The one rule for reads: whether a read sent as `readSendNumber` tells more of the work than the ledger knows.
    /// A read sent while the work is under way, or while work in doubt may still arrive, may have been served before
    /// it; a read of a later login than an unanswered work's was served after the server could have acted on it. With
    /// no entry there is nothing to tell.
    bool isToldBy(int readSendNumber, const Key& key) const {
        const Entry* entry = find(key);
        if (!entry)
            return true;
        if (entry->state == WorkState::UnderWay)
            return isOrphaned(*entry);
        if (entry->mayArrive)
            return entry->login != SrvBaseAction::loginGeneration();
        return readSendNumber > entry->settledAt;
    }

    /// The keys of every entry that holds now.
    std::vector<Key> keys() const {
        std::vector<Key> held;
        for (const auto& [key, entry] : m_entries) {
            if (isCurrent(entry))
                held.push_back(key);
        }
        return held;
    }

    /// The guard of the request side: unless an entry holds, records the work as under way and lets `sendRequest` send
    /// `request`; when the request did not go out, takes the record back and says so, as for a refusal. Held work is
    /// not sent.
    template <class Send>
    Sending send(const Key& key, const SrvBaseAction& request, Send&& sendRequest) {
        if (holds(key))
            return Sending::Held;
        m_entries[key] = Entry{.state = WorkState::UnderWay, .login = SrvBaseAction::loginGeneration()};
        std::forward<Send>(sendRequest)();
        if (request.isBusy()) {
            m_entries[key].sentAs = request.sendNumber();
            return Sending::Sent;
        }
        // Nothing went out: whoever waits on the work hears that it may be asked for again.
        m_entries.erase(key);
        notify(key, false);
        return Sending::NotSent;
    }

    /// The work's answer: it is done.
    void markDone(const Key& key) { settle(key, WorkState::Done, SrvBaseAction::sendCount()); }
    /// What a read sent as `readSendNumber` showed: the work is done, whoever did it.
    void noteDone(const Key& key, int readSendNumber) { settle(key, WorkState::Done, readSendNumber); }
    /// The work may be asked for again: it was refused, or a read showed it undone.
    void takeBack(const Key& key) {
        const auto entry = m_entries.find(key);
        if (entry == m_entries.end())
            return;
        const bool wasCurrent = isCurrent(entry->second);
        m_entries.erase(entry);
        if (wasCurrent)
            notify(key, false);
    }
    /// The same, only for work sent before a request sent as `sendNumber`: work sent after it may undo what that
    /// request did, and still holds.
    void takeBackIfSentBefore(const Key& key, int sendNumber) {
        const auto entry = m_entries.find(key);
        if (entry != m_entries.end() && entry->second.sentAs < sendNumber)
            takeBack(key);
    }
    /// The work's line failed after it went out, or it was called off in flight.
    void noteLineFault(const Key& key) {
        if (Entry* entry = current(key))
            *entry = Entry{.state = WorkState::InDoubt,
                           .login = SrvBaseAction::loginGeneration(),
                           .settledAt = SrvBaseAction::sendCount(),
                           .sentAs = entry->sentAs,
                           .mayArrive = m_policy.mayArriveLate};
    }
    /// Work in doubt that was sent as `sentAs` can no longer reach the server, by its kind's reckoning: the reads sent
    /// from now on tell of it. Later work on the same key is left alone.
    void noteArrivalOver(const Key& key, int sentAs) {
        Entry* entry = current(key);
        if (!entry || !entry->mayArrive || entry->sentAs != sentAs)
            return;
        entry->mayArrive = false;
        entry->settledAt = SrvBaseAction::sendCount();
    }

private:
    bool isCurrent(const Entry& entry) const {
        return m_policy.outlivesLogin || entry.login == SrvBaseAction::loginGeneration();
    }
    /// The answer of work whose login has ended is dropped, so nobody will hear whether it was done.
    static bool isOrphaned(const Entry& entry) {
        return entry.state == WorkState::UnderWay && entry.login != SrvBaseAction::loginGeneration();
    }
    bool stateIs(const Key& key, WorkState state) const {
        const Entry* entry = find(key);
        return entry && entry->state == state && !isOrphaned(*entry);
    }
    Entry* current(const Key& key) {
        const auto entry = m_entries.find(key);
        return entry != m_entries.end() && isCurrent(entry->second) ? &entry->second : nullptr;
    }
    void settle(const Key& key, WorkState state, int settledAt) {
        Entry* entry = current(key);
        const bool isNews = !entry || entry->state != state || isOrphaned(*entry);
        m_entries[key] = Entry{.state = state,
                               .login = SrvBaseAction::loginGeneration(),
                               .settledAt = settledAt,
                               .sentAs = entry ? entry->sentAs : 0};
        if (isNews)
            notify(key, state == WorkState::Done);
    }
    void notify(const Key& key, bool isDone) const {
        AppEventDispatcher::dispatchEvent(EventWithData(
            AppEventDispatcher::WORK_SETTLED, Value::record({{"work", m_work}, {"id", idOf(key)}, {"done", isDone}})));
    }
    /// What the work was done to: a key of several parts names it first.
    static int idOf(int key) { return key; }
    static int idOf(const std::pair<int, int>& key) { return key.first; }

    const char* m_work;
    WorkPolicy m_policy;
    std::map<Key, Entry> m_entries;
};

} // namespace vq
