#pragma once

#include <QImage>
#include <vector>

namespace vq {

/// One channel of an image, 0 to 255 with fractions, since a glow's strength would turn rounding into bands.
class ChannelPlane {
public:
    /// The channel that lies `shift` bits up in each pixel.
    ChannelPlane(const QImage& image, int shift);

    /// A box blur, `passes` times over. The box is given in pixels and may be fractional; outside counts as 0.
    void blur(double boxWidth, double boxHeight, int passes);

    const float* row(int y) const { return m_values.data() + size_t(y) * m_width; }

private:
    float* row(int y) { return m_values.data() + size_t(y) * m_width; }
    void blurColumns(double box);
    void transpose();

    int m_width;
    int m_height;
    std::vector<float> m_values;
    std::vector<float> m_spare;
};

} // namespace vq
