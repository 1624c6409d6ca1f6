/*
 * Turns and shifts a picture of two pixels, red and then blue, through Resampler and compares
 * single pixels of the result with exact values.
 */
#include "runtime/display/paint/Resampler.h"

#include "runtime/display/paint/KeptPicture.h"

#include <gtest/gtest.h>

namespace vq {
namespace {

constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;

QImage sampledPair(const Matrix& toSource) {
    QImage source = blankImage({2, 1});
    rowOf(source, 0)[0] = RED;
    rowOf(source, 0)[1] = BLUE;
    return Resampler::rotating(source, {3, 3}, toSource)->piece({0, 0, 3, 3});
}

TEST(Resampler, AQuarterTurnKeepsPixelsAndHalfAStepMixesThem) {
    const QImage turned = sampledPair({0, 1, 1, 0, 0, 0});
    EXPECT_EQ(rowOf(turned, 0)[0], RED);
    EXPECT_EQ(rowOf(turned, 1)[0], BLUE);
    EXPECT_EQ(rowOf(turned, 0)[1] | rowOf(turned, 2)[0], 0u);

    // Target centres 0.5, 1.5 and 2.5 fall on source 0, 1 and 2, so the pixels mix nothing with
    // red, red with blue, and blue with nothing.
    const QImage shifted = sampledPair(Matrix::translation(-0.5, 0));
    EXPECT_EQ(rowOf(shifted, 0)[0], 0x7F7F0000u);
    EXPECT_EQ(rowOf(shifted, 0)[1], 0xFF7F007Fu);
    EXPECT_EQ(rowOf(shifted, 0)[2], 0x7F00007Fu);
}

} // namespace
} // namespace vq
