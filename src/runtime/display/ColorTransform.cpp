/*
 * Makes and chains per-channel colour changes, each a multiplier followed by an offset.
 */
#include "runtime/display/ColorTransform.h"

namespace vq {

// Strength 0 keeps the colours and 1 replaces them; 0.25 of 0xFF0000 keeps 0.75 of each channel
// and adds 63.75 to red.
ColorTransform ColorTransform::tint(uint32_t color, double strength) {
    return {.redMultiplier = 1 - strength,
            .greenMultiplier = 1 - strength,
            .blueMultiplier = 1 - strength,
            .redOffset = (color >> 16 & 0xFF) * strength,
            .greenOffset = (color >> 8 & 0xFF) * strength,
            .blueOffset = (color & 0xFF) * strength};
}

// This transform's offsets pass through the multipliers of `next`: 100, then times 0.5 plus 20,
// gives 70.
ColorTransform ColorTransform::then(const ColorTransform& next) const {
    return {.redMultiplier = redMultiplier * next.redMultiplier,
            .greenMultiplier = greenMultiplier * next.greenMultiplier,
            .blueMultiplier = blueMultiplier * next.blueMultiplier,
            .alphaMultiplier = alphaMultiplier * next.alphaMultiplier,
            .redOffset = redOffset * next.redMultiplier + next.redOffset,
            .greenOffset = greenOffset * next.greenMultiplier + next.greenOffset,
            .blueOffset = blueOffset * next.blueMultiplier + next.blueOffset};
}

} // namespace vq
