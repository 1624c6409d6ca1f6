#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

/// A request without callbacks of its own, made to be a member of a batch.
template <class Request, class... Arguments>
Ref<SrvBaseAction> makeLazy(Arguments&&... arguments) {
    return make<Request>(std::forward<Arguments>(arguments)..., Callback(), ErrorCallback(), Lazy::Yes);
}

} // namespace vq
