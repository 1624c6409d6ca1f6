#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Firework;
class Sparkle2;

/// The rockets and twinkles of one area, for a view to inherit. Every start first stops what it replaces.
class FireworkShow {
public:
    void startFirework();
    /// Bursts that are under way play out.
    void stopFirework();
    void startSparkles();
    void stopSparkles();

protected:
    /// The area's origin is the layer's.
    void setShowArea(Ref<Sprite> layer, Size area);

private:
    Ref<Sprite> m_sparklesLayer;
    Size m_area;
    std::vector<Ref<Firework>> m_fireworks;
    std::vector<Ref<Sparkle2>> m_sparkles;
};

} // namespace vq
