#pragma once

#include "runtime/display/Sprite.h"
#include "ui/tooltips/TooltipData.h"

namespace vq {

class EvolutionVO;
class TextField;

/// What a level brings. The caller sets `position`, the panel's top left corner.
class TooltipNextLevelData : public TooltipData {
public:
    explicit TooltipNextLevelData(const EvolutionVO& level);

    const int levelID; ///< The level's number; -1 when there is no next level.
    const double bonus;
    const double maxBid;
    const int maxPower; ///< In percent.
};

/// The panel under the toolbar's level bar that tells what the next level brings.
class TooltipNextLevelInfo : public Sprite, public ITooltip {
public:
    static constexpr double BACK_WIDTH = 320;
    static constexpr double BACK_HEIGHT = 164;

    /// The container is not held.
    explicit TooltipNextLevelInfo(Sprite* container);

    /// Takes a TooltipNextLevelData, and does nothing while the panel is shown.
    void show(const TooltipData& data, double time = 0) override;
    void hide() override { removeFromParent(); }
    bool shown() const { return parent() != nullptr; }

private:
    void buildBackground();
    Ref<TextField> buildRow(int row, const char* labelKey);
    void fill(const TooltipNextLevelData& level);

    Weak<Sprite> m_container;
    Ref<TextField> m_level;
    Ref<TextField> m_bonus;
    Ref<TextField> m_maxBid;
    Ref<TextField> m_maxPower;
};

} // namespace vq
