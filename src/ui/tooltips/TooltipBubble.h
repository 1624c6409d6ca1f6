#pragma once

#include "runtime/display/Sprite.h"
#include "ui/tooltips/TooltipData.h"
#include "ui/views/DesignSize.h"

namespace vq {

class TextField;

/// What the bubbles with an arrow share: a skin of three pieces, drawn pointing down and turned to the chosen side,
/// with the view's origin at the anchor.
class TooltipBubble : public Sprite, public ITooltip {
public:
    static constexpr Rect DESIGN_AREA{0, 0, DESIGN_WIDTH, DESIGN_HEIGHT};

    void hide() override { removeFromParent(); }

    const std::string& text() const;
    /// Fits the bubble to the new text, without moving its anchor.
    void setText(std::string text);
    /// What the last showing chose.
    TooltipData::Direction direction() const { return m_direction; }
    double offset() const { return m_offset; }

protected:
    struct Skin {
        const char* symbol;
        Size arrow;
        double corner; ///< How much of the body stays beyond the arrow at either end.
    };

    /// The container is not held. Throws without one.
    TooltipBubble(Sprite* container, const Rect& area, const Skin& skin, Ref<TextField> textField);

    void present(const TooltipData& data, double fadeSeconds);
    /// Stretches the skin to a body of this size on screen, and returns where that body lies.
    Rect shapeBody(Size size);
    TextField& textField() const { return *m_textField; }

    virtual void writeText(std::string text);
    virtual void layOut() = 0;

private:
    TooltipData::Direction chooseDirection(Point anchor) const;
    double chooseOffset(Point anchor) const;
    bool isSideways() const;
    void placeAt(Point anchor);

    Weak<Sprite> m_container;
    Rect m_area;
    Skin m_skin;
    Ref<Sprite> m_background;
    Ref<TextField> m_textField;
    TooltipData::Direction m_direction = TooltipData::ABOVE;
    double m_offset = 0.5;
};

} // namespace vq
