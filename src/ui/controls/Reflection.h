#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

struct ReflectionStyle {
    bool updatable = false; ///< Copies the source again on every frame.
    double opacity = 0.4;
    double gradientSpread = 255; ///< Where the mirror image has faded out, in 255ths of its height.
    double scaleY = 1;
    double heightOffset = 0;
};

/// An upside-down copy of a view that fades towards its bottom, to stand directly below that view.
class Reflection : public Sprite {
public:
    explicit Reflection(Ref<DisplayObject> source, const ReflectionStyle& style = {});

    double opacity() const { return m_style.opacity; }
    void setOpacity(double opacity);
    double gradientSpread() const { return m_style.gradientSpread; }
    void setGradientSpread(double spread);
    bool updatable() const { return m_style.updatable; }
    void setUpdatable(bool updatable);

private:
    void redraw();

    Weak<DisplayObject> m_source;
    ReflectionStyle m_style;
    Size m_captureSize;
};

} // namespace vq
