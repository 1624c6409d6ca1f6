#pragma once

#include <QRgb>

// Arithmetic on premultiplied pixels, where 255 stands for 1.

namespace vq {

inline unsigned multiplied(unsigned a, unsigned b) {
    const unsigned product = a * b + 0x80;
    return (product + (product >> 8)) >> 8;
}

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

} // namespace vq
