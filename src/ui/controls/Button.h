#pragma once

#include "runtime/display/PointerEvent.h"
#include "ui/views/BaseView.h"
#include "ui/views/ViewHooks.h"

namespace vq {

class SimpleButton;

/// A four-state button with a disabled look and a selected state. It sends its pointer events itself, bubbling and
/// without a position, so listeners always find the Button as the target. Its size is that of its first normal art.
class Button : public BaseView, public IEnableable, public ISelectable {
public:
    static constexpr double DISABLED_ALPHA = 0.5;

    explicit Button(Ref<DisplayObject> normal = nullptr, Ref<DisplayObject> over = nullptr,
                    Ref<DisplayObject> down = nullptr, Ref<DisplayObject> hit = nullptr,
                    double disabledAlpha = DISABLED_ALPHA, Ref<DisplayObject> selectedAsset = nullptr);

    bool enabled() const;
    void setEnabled(bool enabled) override;

    /// Shows the selected overlay, or without one fades the button.
    bool selected() const { return m_selected; }
    void setSelected(bool selected) override;
    void setSelectedAsset(Ref<DisplayObject> overlay);

    void setUpState(Ref<DisplayObject> art);
    void setOverState(Ref<DisplayObject> art);
    void setDownState(Ref<DisplayObject> art);
    void setHitTestState(Ref<DisplayObject> art);

private:
    void resend(Event& event);
    void showSelection(bool shown);

    Ref<SimpleButton> m_button;
    Ref<DisplayObject> m_selectedAsset;
    double m_disabledAlpha;
    bool m_selected = false;
};

} // namespace vq
