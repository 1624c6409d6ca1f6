#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A mission's picture on its tile, with a ribbon while the mission is new or can be tried again.
class MissionIconView : public Sprite {
public:
    /// A picture that cannot be loaded leaves its place empty.
    explicit MissionIconView(const std::string& iconPath);

    void setNewRibbon();
    void setRetryRibbon();
    void removeRibbon();

    /// Does nothing in the device layout.
    void animateRibbon(bool active = true);
    double ribbonEffect() const { return m_ribbonEffect; }
    void setRibbonEffect(double strength);

private:
    void showRibbon(const char* symbol);

    Ref<Sprite> m_ribbonHolder;
    double m_ribbonEffect = 0;
};

} // namespace vq
