#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Shape;

/// A four-pointed star that pops up, drifts, spins and removes itself. The caller places it and adds it to a layer.
class Sparkle : public Sprite {
public:
    static constexpr uint32_t DEFAULT_COLOR = 0xFFF0AB;

    enum class Glow { Off, On };

    /// It lives from one to four times `seconds`. `size` is the star's outer radius.
    explicit Sparkle(double seconds = 0.1, uint32_t color = DEFAULT_COLOR, BlendMode blendMode = BlendMode::Add,
                     double size = 10, Glow glow = Glow::On);

    /// One pop.
    void animate(double seconds);

private:
    void shrink(Point offset, double seconds);
    void remove();

    Ref<Shape> m_shape;
};

} // namespace vq
