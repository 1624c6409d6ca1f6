/*
 * Builds colour adjustments as matrices of four rows by five columns and multiplies each onto the
 * map so far. Hue and saturation mix the colour channels around their luminance, while contrast
 * and brightness scale and shift each channel alone. Alpha passes through all of them unchanged.
 */
#include "runtime/display/ColorMatrix.h"

#include "runtime/base/Numbers.h"

#include <cmath>

namespace vq {

namespace {

constexpr int CHANNELS = 4;
constexpr int COLOR_CHANNELS = 3;
constexpr int COLUMNS = 5;
constexpr int OFFSET_COLUMN = 4;
constexpr double MID_GREY = 127.5;
constexpr double LUMINANCE[COLOR_CHANNELS] = {0.213, 0.715, 0.072};

/// A quarter turn about the grey axis that keeps the luminance.
constexpr double QUARTER_TURN[COLOR_CHANNELS][COLOR_CHANNELS] = {
    {-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};

/// -100 to 100 as -1 to 1.
double shareOf(double amount) {
    // NaN counts as 0, so it cannot spread through the matrix.
    return std::isnan(amount) ? 0 : clampNumber(amount, -100, 100) / 100;
}

/// Keeps the luminance, and rebuilds the colour from so much of itself and so much of its quarter turn.
ColorMatrix::Values chromaMix(double kept, double turned) {
    ColorMatrix::Values values = ColorMatrix().values();
    for (int row = 0; row < COLOR_CHANNELS; ++row) {
        for (int column = 0; column < COLOR_CHANNELS; ++column) {
            double& value = values[row * COLUMNS + column];
            // `value` still holds the identity's 1 or 0 here, so kept 1 with turned 0 gives the
            // identity, and 0 with 0 gives plain luminance.
            value = LUMINANCE[column] + kept * (value - LUMINANCE[column]) + turned * QUARTER_TURN[row][column];
        }
    }
    return values;
}

ColorMatrix::Values levels(double factor, double offset) {
    ColorMatrix::Values values = ColorMatrix().values();
    for (int row = 0; row < COLOR_CHANNELS; ++row) {
        values[row * COLUMNS + row] = factor;
        values[row * COLUMNS + OFFSET_COLUMN] = offset;
    }
    return values;
}

} // namespace

ColorMatrix& ColorMatrix::adjustHue(double degrees) {
    if (!std::isfinite(degrees) || degrees == 0)
        return *this;
    const double radians = degrees * PI / 180;
    return append(chromaMix(std::cos(radians), std::sin(radians)));
}

ColorMatrix& ColorMatrix::adjustContrast(double amount) {
    const double share = shareOf(amount);
    // An amount of 50 gives the factor 1 + 0.5 + 0.5 = 2 and the offset -127.5, which leaves mid
    // grey in place; -100 gives the factor 0, so all turns mid grey.
    const double factor = share > 0 ? 1 + share + 2 * share * share : 1 + share;
    return append(levels(factor, MID_GREY * (1 - factor)));
}

ColorMatrix& ColorMatrix::adjustBrightness(double amount) {
    return append(levels(1, 100 * shareOf(amount)));
}

ColorMatrix& ColorMatrix::adjustSaturation(double amount) {
    const double share = shareOf(amount);
    return share == 0 ? *this : append(chromaMix(share > 0 ? 1 + 3 * share : 1 + share, 0));
}

// `next` works on the result of the map so far, so order matters: brightness 50 then contrast 50
// gives the offset 50 * 2 - 127.5 = -27.5, the reverse -77.5.
ColorMatrix& ColorMatrix::append(const Values& next) {
    Values product{};
    for (int row = 0; row < CHANNELS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            for (int term = 0; term < CHANNELS; ++term)
                product[row * COLUMNS + column] += next[row * COLUMNS + term] * m_values[term * COLUMNS + column];
        }
        product[row * COLUMNS + OFFSET_COLUMN] += next[row * COLUMNS + OFFSET_COLUMN];
    }
    m_values = product;
    return *this;
}

} // namespace vq
