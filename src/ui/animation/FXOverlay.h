#pragma once

#include "runtime/base/Globals.h"
#include "runtime/display/Sprite.h"

namespace vq {

/// The one layer for short effects that fly over the screens. Its children stand in stage coordinates.
class FXOverlay : public Sprite {
public:
    static FXOverlay& shared() { return global<FXOverlay>(); }

private:
    friend struct Maker;
    FXOverlay() = default;
};

} // namespace vq
