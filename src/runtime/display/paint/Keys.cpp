/*
 * Condenses rectangles, matrices, colour transforms and filter lists into 64 bit keys by feeding
 * their fields to a Digest. Each kind starts with its own letter, so that equal numbers in
 * different kinds are digested differently. A new field that affects the pixels must be added here
 * too, or pictures that differ would share a key.
 */
#include "runtime/display/paint/Keys.h"

namespace vq {

namespace {

void addTo(Digest& digest, const GlowFilter& glow) {
    digest.add(glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, glow.inner);
}

void addTo(Digest& digest, const DropShadowFilter& shadow) {
    digest.add(shadow.distance, shadow.angle, shadow.color, shadow.alpha, shadow.blurX, shadow.blurY, shadow.strength,
               shadow.quality, shadow.inner);
}

void addTo(Digest& digest, const BlurFilter& blur) {
    digest.add(blur.blurX, blur.blurY, blur.quality);
}

void addTo(Digest& digest, const ColorMatrixFilter& filter) {
    for (const double value : filter.matrix.values())
        digest.add(value);
}

} // namespace

uint64_t keyOf(const Rect& rect) {
    return Digest("r").add(rect.x, rect.y, rect.width, rect.height).key();
}

uint64_t keyOf(const Matrix& matrix) {
    return Digest("m").add(matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty).key();
}

uint64_t keyOf(const ColorTransform& color) {
    return Digest("c")
        .add(color.redMultiplier, color.greenMultiplier, color.blueMultiplier, color.alphaMultiplier)
        .add(color.redOffset, color.greenOffset, color.blueOffset)
        .key();
}

uint64_t keyOf(const Filters& filters) {
    Digest digest("f");
    // The index of the filter's type goes in before its values, in list order. A new filter type
    // needs its own addTo(), or the visit does not compile.
    for (const Filter& filter : filters)
        std::visit([&](const auto& one) { addTo(digest.add(filter.index()), one); }, filter);
    return digest.key();
}

} // namespace vq
