#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

using ActionList = std::vector<Ref<SrvBaseAction>>;

/// Whether each member's own callbacks get its part of the reply. Otherwise a batch succeeds or fails as a whole.
enum class Propagate { No, Yes };

/// Several lazy requests in one exchange. The result is a record of each member's result under its type name. A batch
/// is a request itself, so batches nest.
class SrvCompositeAction : public SrvBaseAction {
public:
    const ActionList& requestList() const { return m_requestList; }

    /// The member's part of the reply will be passed over.
    void withdraw(const SrvBaseAction* member);

    /// The members are not disposed.
    void dispose() override;
    /// An override calls this first, and gives no result when this gives none.
    Value processDataOrNull(const Value& data) override;

protected:
    /// Members that are busy or disposed are not sent.
    explicit SrvCompositeAction(const ActionList& list, const Callback& successCB = {},
                                const ErrorCallback& errorCB = {}, Lazy lazy = Lazy::No,
                                Propagate propagateReply = Propagate::No);

private:
    void deliver(SrvBaseAction& member, const Value& reply, const Value& results);

    ActionList m_requestList;
    /// In the order of the envelope; null where one was withdrawn.
    ActionList m_sentMembers;
    Propagate m_propagate;
};

} // namespace vq
