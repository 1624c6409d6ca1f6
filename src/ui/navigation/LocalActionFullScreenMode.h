#pragma once

#include "runtime/base/Object.h"

namespace vq {

/// A one-shot command: switches the stage from normal to full-screen display, or back.
class LocalActionFullScreenMode : public Object {
protected:
    void start() override;
};

} // namespace vq
