#pragma once

#include "ui/containers/IControllerContainer.h"
#include "ui/widgets/TutorialWidget.h"

namespace vq {

class PointerEvent;
class TutorialBG;

/// The overlay on which the tutorial's scripts work: it dims the screen, swallows the clicks that a step does not
/// allow, and holds the widgets, which stay clickable above both. Every rectangle is in its own units.
class TutorialLayerView : public Sprite {
public:
    /// As a safe zone, this leaves nothing but the widgets to click.
    static constexpr Rect BLOCK_EVERYTHING{};

    TutorialLayerView();

    /// The layer of the tutorial model. Until the main view has given it one, that is a layer which nobody sees.
    static TutorialLayerView& current();

    /// Without a safe zone every click goes through; with one, only those inside it.
    const std::optional<Rect>& mouseSafezone() const { return m_mouseSafezone; }
    void setMouseSafezone(const std::optional<Rect>& zone);

    /// Fades the dimming in, and then opens a hole at the focus rectangle.
    void showBackground(const std::optional<Rect>& focusRect = {}, int delaySeconds = 0);
    /// An animated hiding waits a second and fades for another. The focus rectangle stays.
    void hideBackground(Animate animate = Animate::No);
    TutorialBG& background() const { return *m_bg; }

    void addWidget(const Ref<TutorialWidget>& widget);
    void removeWidget(Ref<TutorialWidget> widget);
    /// In the order of adding.
    const std::vector<Ref<TutorialWidget>>& getWidgets() const { return m_widgets; }

    /// Removes all widgets, or those of one kind: `clear<TutorialSB>()`.
    template <class Kind = TutorialWidget>
    void clear() {
        for (const Ref<TutorialWidget>& widget : std::vector(m_widgets)) {
            if (widget.as<Kind>())
                removeWidget(widget);
        }
    }

    /// Runs for each swallowed click inside the focus rectangle.
    Task onFocusRectangleClickCallback;

private:
    void handleAddedToStage();
    Size screenSize() const;
    void coverScreen();
    void drawCaptureLayer();
    void handleCapturedClick(PointerEvent& click);

    Ref<TutorialBG> m_bg;
    Ref<Sprite> m_mouseCaptureLayer;
    Ref<Sprite> m_container;
    std::optional<Rect> m_mouseSafezone;
    std::optional<Rect> m_focusRectangle;
    std::vector<Ref<TutorialWidget>> m_widgets;
};

} // namespace vq
