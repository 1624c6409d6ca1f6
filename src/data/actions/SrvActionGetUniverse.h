#pragma once

#include "core/protocol/SrvCompositeAction.h"

namespace vq {

/// Loads the whole game world in one batch and fills every model from it. The result is the tree that `Universe` then
/// holds. A load that fails, or that lacks something it needs, fills no model.
class SrvActionGetUniverse : public SrvCompositeAction {
public:
    explicit SrvActionGetUniverse(const Callback& success = {}, const ErrorCallback& error = {});

protected:
    Value processDataOrNull(const Value& data) override;

private:
    Value unprocessedParts(const Value& replies) const;
};

} // namespace vq
