#pragma once

#include "missions/MissionsAssets.h"
#include "runtime/text/TextField.h"

namespace vq {

/// The pictures and the lettering of a labelled button; by default those of the big sell button.
struct MissionButtonLook {
    const char* up = MissionsAssets::MissionSellBtnBigUp;     ///< Also the down state.
    const char* over = MissionsAssets::MissionSellBtnBigOver; ///< Also the hit area.
    double labelSize = 40;
    uint32_t labelStrokeColor = 0x980800;
};

/// A picture button with an outlined label on it. Listen for clicks on the view itself.
class MissionButtonWithLabel : public Sprite {
public:
    explicit MissionButtonWithLabel(std::string label = "", const MissionButtonLook& look = {});

    const std::string& label() const { return m_label->text(); }
    void setLabel(std::string label);
    const Ref<TextField>& labelTextField() const { return m_label; }

    /// A disabled button takes no pointer input at all.
    bool enabled() const { return m_button->enabled(); }
    void setEnabled(bool enabled);

protected:
    /// The button's alone: the label's box is moved to centre its text.
    Rect measureBounds() const override { return m_face; }

private:
    Ref<SimpleButton> m_button;
    Ref<TextField> m_label;
    Rect m_face;
};

} // namespace vq
