#pragma once

#include <QRgb>

// Arithmetic on premultiplied pixels, where 255 stands for 1.

namespace vq {

/// All four channels times `factor`, two at a time.
inline QRgb faded(QRgb pixel, unsigned factor) {
    constexpr QRgb LANES = 0x00FF00FF;
    constexpr QRgb HALVES = 0x00800080;
    const QRgb even = (pixel & LANES) * factor + HALVES;
    const QRgb odd = (pixel >> 8 & LANES) * factor + HALVES;
    return ((even + (even >> 8 & LANES)) >> 8 & LANES) | ((odd + (odd >> 8 & LANES)) & ~LANES);
}

inline QRgb over(QRgb top, QRgb bottom) {
    return top + faded(bottom, 255 - qAlpha(top));
}

/// `top` over `bottom`, but only within the shape of `bottom`.
inline QRgb atop(QRgb top, QRgb bottom) {
    return faded(top, qAlpha(bottom)) + faded(bottom, 255 - qAlpha(top));
}

} // namespace vq
