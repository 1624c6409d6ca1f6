#pragma once

#include <array>

namespace vq {

/// A colour map built from adjustments, applied in the order of the calls:
/// `ColorMatrixFilter{ColorMatrix().adjustHue(70).adjustContrast(90)}`.
class ColorMatrix {
public:
    /// Four rows (red, green, blue, alpha), each with four factors and an offset from 0 to 255.
    using Values = std::array<double, 20>;

    ColorMatrix() = default;
    explicit ColorMatrix(const Values& values) : m_values(values) {}

    ColorMatrix& adjustHue(double degrees);
    /// These three take -100 to 100, where 0 changes nothing; an amount beyond counts as the nearer end.
    ColorMatrix& adjustContrast(double amount);
    ColorMatrix& adjustBrightness(double amount);
    ColorMatrix& adjustSaturation(double amount);

    const Values& values() const { return m_values; }
    bool operator==(const ColorMatrix&) const = default;

private:
    ColorMatrix& append(const Values& next);

    Values m_values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

} // namespace vq
