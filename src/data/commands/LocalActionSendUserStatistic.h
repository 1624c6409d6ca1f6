#pragma once

#include "runtime/base/Object.h"

namespace vq {

/// A one-shot command: tells the session recorder those of the player's figures that the last poll changed.
class LocalActionSendUserStatistic : public Object {
protected:
    void start() override;
};

} // namespace vq
