#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class MissionButtonWithLabel;
class TextField;

/// The frame of every mission popup: a background in one of six skins, a close button and, by skin, a play or a
/// collect button. Its width and height are declared; the art stays well inside them at the top and the bottom.
class MissionPopupBase : public Sprite {
public:
    enum SkinType {
        SKIN_TYPE_DEFAULT,
        SKIN_TYPE_TIMER_TOP,
        SKIN_TYPE_TIMER_ALL,           ///< Timer and play button.
        SKIN_TYPE_TIMER_BOTTOM,        ///< Play button.
        SKIN_TYPE_BUTTON_BOTTOM,       ///< Collect button.
        SKIN_TYPE_TIMER_BOTTOM_BOTTOM, ///< Timer and collect button.
    };

    explicit MissionPopupBase(SkinType skinType = SKIN_TYPE_DEFAULT, double width = 484, double height = 300);

    SkinType skinType() const { return m_skinType; }
    /// A button that an earlier skin has made stays.
    void setSkinType(SkinType skinType);
    bool hasTimerTop() const;

    const std::string& actionButtonLabel() const { return m_actionButtonLabel; }
    void setActionButtonLabel(std::string label);

    Sprite& contentContainer() const { return *m_content; }
    Sprite& closeButton() const { return *m_closeButton; }

    double width() const override { return m_size.width; }
    double height() const override { return m_size.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Makes the two buttons deaf.
    void destroy();

protected:
    /// The layout pass. An override calls it, and then places its content.
    virtual void updateBackground();
    virtual void dispatchActionButtonClick();

    /// Null for a skin without one.
    const Ref<Sprite>& actionButton() const { return m_actionButton; }

private:
    void buildFrame();
    void buildPlayButton();
    void adoptActionButton(const Ref<Sprite>& button);
    void layOutPieces();
    void layOutButtons();
    void dispatchCloseClick();

    SkinType m_skinType;
    Size m_size;
    std::string m_actionButtonLabel;

    Ref<Sprite> m_background;
    Ref<Sprite> m_content;
    Ref<Sprite> m_buttons;
    Ref<DisplayObject> m_topLeft;
    Ref<DisplayObject> m_topRight;
    Ref<DisplayObject> m_bottomLeft;
    Ref<DisplayObject> m_bottomRight;
    Ref<DisplayObject> m_middle;
    Ref<DisplayObject> m_light;
    Ref<Sprite> m_closeButton;
    Ref<Sprite> m_actionButton;
    Ref<TextField> m_playLabel;
};

} // namespace vq
