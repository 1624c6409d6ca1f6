#pragma once

#include "core/protocol/SrvCompositeAction.h"

namespace vq {

/// A batch of any members, each answered through its own callbacks much as if it had been sent alone.
class SrvCompositeActionWrapper : public SrvCompositeAction {
public:
    explicit SrvCompositeActionWrapper(const ActionList& list, const Callback& successCB = {},
                                       const ErrorCallback& errorCB = {}, Lazy lazy = Lazy::No,
                                       Propagate propagateReply = Propagate::Yes);

    std::string toString() const override;
};

} // namespace vq
