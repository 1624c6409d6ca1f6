/*
 * Names its members in the text that failure logs show, such as "SrvCompositeActionWrapper
 * (SrvActionBuy)".
 */
#include "core/protocol/SrvCompositeActionWrapper.h"

#include <fmt/format.h>

namespace vq {

SrvCompositeActionWrapper::SrvCompositeActionWrapper(const ActionList& list, const Callback& successCB,
                                                     const ErrorCallback& errorCB, Lazy lazy, Propagate propagateReply)
    : SrvCompositeAction(list, successCB, errorCB, lazy, propagateReply) {}

std::string SrvCompositeActionWrapper::toString() const {
    std::vector<std::string> memberTypes;
    // Goes through the whole list given, including members left out of the envelope; after
    // `dispose` nothing stands between the brackets.
    for (const Ref<SrvBaseAction>& member : requestList())
        memberTypes.push_back(member->type());
    return fmt::format("{} ({})", type(), fmt::join(memberTypes, ","));
}

} // namespace vq
