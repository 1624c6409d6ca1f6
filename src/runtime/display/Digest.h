#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace vq {

/// Boils values down to one 64-bit key, under which equal pictures are shared: `Digest("text").add(size, text).key()`.
class Digest {
public:
    /// `kind` keeps the keys of different sorts of picture apart.
    explicit constexpr Digest(std::string_view kind) { addOne(kind); }

    /// Takes numbers, flags, enumerators and texts.
    template <class... Values>
    constexpr Digest& add(const Values&... values) {
        (addOne(values), ...);
        return *this;
    }

    constexpr uint64_t key() const { return m_state; }

    /// A key that no other picture has.
    static uint64_t unique();

private:
    template <class T>
    constexpr void addOne(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            mix(std::bit_cast<uint64_t>(value + 0.0));
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            mix(static_cast<uint64_t>(value));
        } else {
            const std::string_view text = value;
            for (const char letter : text)
                mix(static_cast<unsigned char>(letter));
            mix(text.size());
        }
    }

    constexpr void mix(uint64_t word) {
        const auto product = __uint128_t{m_state ^ word} * 0x9E3779B97F4A7C15u;
        m_state = static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
    }

    uint64_t m_state = 0x243F6A8885A308D3u;
};

} // namespace vq
