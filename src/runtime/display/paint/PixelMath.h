#pragma once

#include <QRgb>
#include <cstring>

// Arithmetic on premultiplied pixels, four at a time. The compiler maps these types to the processor's vectors.

namespace vq {

using FourPixels = uint32_t __attribute__((vector_size(16)));
/// Two channels of each of four pixels, with room to multiply.
using ChannelPairs = uint16_t __attribute__((vector_size(16)));

inline ChannelPairs evenChannels(FourPixels pixels) {
    return ChannelPairs(pixels) & 0xFF;
}

inline ChannelPairs oddChannels(FourPixels pixels) {
    return ChannelPairs(pixels) >> 8;
}

/// Each pixel's one number, once for each channel of a pair.
inline ChannelPairs forBothChannels(FourPixels numbers) {
    return ChannelPairs(numbers | numbers << 16);
}

inline FourPixels alphasOf(FourPixels pixels) {
    return pixels >> 24;
}

/// Products of two channels, where 255 stands for 1.
inline ChannelPairs multiplied(ChannelPairs a, ChannelPairs b) {
    const ChannelPairs product = a * b + 0x80;
    return (product + (product >> 8)) >> 8;
}

/// Each pixel times its factor, from 0 to 255.
inline FourPixels faded(FourPixels pixels, FourPixels factors) {
    const ChannelPairs by = forBothChannels(factors);
    return FourPixels(multiplied(evenChannels(pixels), by) | multiplied(oddChannels(pixels), by) << 8);
}

inline FourPixels added(FourPixels top, FourPixels bottom) {
    using Bytes = uint8_t __attribute__((vector_size(16)));
    const Bytes room = ~Bytes(bottom);
    return FourPixels(Bytes(bottom) + (Bytes(top) < room ? Bytes(top) : room));
}

inline FourPixels over(FourPixels top, FourPixels bottom) {
    return added(top, faded(bottom, 255 - alphasOf(top)));
}

/// `top` over `bottom`, but only within the shape of `bottom`.
inline FourPixels atop(FourPixels top, FourPixels bottom) {
    return added(faded(top, alphasOf(bottom)), faded(bottom, 255 - alphasOf(top)));
}

inline FourPixels screened(FourPixels top, FourPixels bottom) {
    return ~FourPixels(multiplied(evenChannels(~top), evenChannels(~bottom)) |
                       multiplied(oddChannels(~top), oddChannels(~bottom)) << 8);
}

/// Replaces `count` pixels of `target` with `mix(source's, target's)`.
template <class Mix>
void mixRow(const QRgb* source, QRgb* target, int count, const Mix& mix) {
    const auto mixSome = [&](int start, size_t bytes) {
        FourPixels from{};
        FourPixels onto{};
        std::memcpy(&from, source + start, bytes);
        std::memcpy(&onto, target + start, bytes);
        onto = mix(from, onto);
        std::memcpy(target + start, &onto, bytes);
    };
    int start = 0;
    for (; start + 4 <= count; start += 4)
        mixSome(start, sizeof(FourPixels));
    for (; start < count; ++start)
        mixSome(start, sizeof(QRgb));
}

} // namespace vq
