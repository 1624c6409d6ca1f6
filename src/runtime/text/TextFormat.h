#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vq {

/// The typefaces built into the program. Scripts that a face lacks fall back to other fonts.
enum class Typeface { Display, Body, Plain, Timer };

inline constexpr Typeface font_Badaboom = Typeface::Display;
inline constexpr Typeface font_VAG = Typeface::Body;
inline constexpr Typeface font_arial = Typeface::Plain;
inline constexpr Typeface font_Laconic = Typeface::Timer;

/// The typeface that art and HTML call by this name, such as "font_VAG".
std::optional<Typeface> typefaceNamed(std::string_view name);

enum class TextAlign { Left, Center, Right };

/// How text looks. Measures are design pixels: `TextFormat{.font = font_VAG, .size = 20, .color = 0xFFFFFF}`.
struct TextFormat {
    Typeface font = font_VAG;
    double size = 12;
    uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;
    bool bold = false; ///< Shows in font_arial only; the other faces are bold as they are.
    bool italic = false;
    bool underline = false;
    double leading = 0; ///< Added between lines; may be negative.
    double indent = 0;  ///< Of each paragraph's first line.
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

/// What a link changes in the text around it. Whatever is not given stays as it is.
struct LinkStyle {
    std::optional<uint32_t> color = {};
    std::optional<bool> underline = {};
};

/// The look of a field's links: at rest, under the pointer, and while pressed. Each builds on `link`.
struct StyleSheet {
    LinkStyle link = {};
    LinkStyle hover = {};
    LinkStyle active = {};
};

} // namespace vq
