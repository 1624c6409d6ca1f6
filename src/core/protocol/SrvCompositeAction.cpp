/*
 * Packs the envelopes of several requests into one, then hands each member its part of the reply
 * by position. The members sent must therefore keep the order and number of the envelopes for as
 * long as the batch lives. A batch that does not propagate fails whole at the first failed part,
 * before any member sees data.
 */
#include "core/protocol/SrvCompositeAction.h"

#include "core/Logger.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int BATCH_TIMEOUT_SECONDS = 100;

// Called twice by the constructor on the same list, once for the envelopes and once for the
// members, so its result must not change between the two.
ActionList sendableOf(ActionList members) {
    std::erase_if(members, [](const Ref<SrvBaseAction>& member) { return member->isBusy() || member->isDisposed(); });
    return members;
}

Value envelopesOf(const ActionList& members) {
    const Value envelopes = Value::list();
    for (const Ref<SrvBaseAction>& member : members)
        envelopes.push(member->requestData());
    return envelopes;
}

} // namespace

SrvCompositeAction::SrvCompositeAction(const ActionList& list, const Callback& successCB, const ErrorCallback& errorCB,
                                       Lazy lazy, Propagate propagateReply)
    : SrvBaseAction(REQUEST_TYPE_MULTIPART, REQUEST_CONTENT_TYPE_MULTIPART, envelopesOf(sendableOf(list)), successCB,
                    errorCB, BATCH_TIMEOUT_SECONDS, lazy),
      m_requestList(list),
      m_sentMembers(sendableOf(list)),
      m_propagate(propagateReply) {
    Logger::debug("[SrvCompositeAction] length=" + std::to_string(list.size()));
    if (list.size() < 2)
        Logger::debug("[SrvCompositeAction] why do we need composite for this one??");
}

void SrvCompositeAction::withdraw(const SrvBaseAction* member) {
    for (Ref<SrvBaseAction>& sent : m_sentMembers) {
        // Emptied, not erased: erasing the first of three would give the second member the first
        // one's reply.
        if (sent.get() == member)
            sent = nullptr;
    }
}

void SrvCompositeAction::dispose() {
    m_requestList.clear();
    m_sentMembers.clear();
    SrvBaseAction::dispose();
}

Value SrvCompositeAction::processDataOrNull(const Value& data) {
    if (!data.isList()) {
        setPendingError(Error("Malformed batch reply"));
        return nullptr;
    }
    const std::vector<Value> replies = data.items();
    if (m_propagate == Propagate::No && std::ranges::any_of(replies, isFailure)) {
        setPendingError(Error("Subrequest Error"));
        return nullptr;
    }

    // A member's callback may withdraw or dispose the members after it, or dispose this batch.
    const Value results = Value::record();
    // The size is read anew on each pass, as a callback that disposes the batch empties the list.
    for (std::size_t index = 0; index < std::min(replies.size(), m_sentMembers.size()); ++index) {
        const Ref<SrvBaseAction> member = m_sentMembers[index];
        if (member && !member->isDisposed())
            deliver(*member, replies[index], results);
    }
    return results;
}

void SrvCompositeAction::deliver(SrvBaseAction& member, const Value& reply, const Value& results) {
    shareSending(*this, member);
    if (isFailure(reply))
        return member.errorCB()(errorOf(reply));

    const Value result = member.processDataOrNull(reply[KEY_RESPONSE]);
    reply.set(KEY_RESPONSE, result);
    // Members of one type share a key, so the later result stands.
    results.set(member.type(), result);
    if (m_propagate == Propagate::Yes)
        member.sucsessCB()(result); // Also when there is no result.
}

} // namespace vq
