#pragma once

#include "runtime/base/Timer.h"
#include "ui/widgets/TutorialWidget.h"

namespace vq {

class MovieClip;
class TextField;
class TutorialSBButton;

/// The speech bubble beside the mascot's head. Its origin lies at its arrow, and it is laid out 10 ms after the last
/// change. Closing only calls the callback, once: the owner takes the bubble away.
class TutorialSB : public TutorialWidget {
public:
    /// The side of the arrow and the head.
    enum Direction { DIRECTION_LEFT = 0, DIRECTION_RIGHT = 1 };
    /// Which click closes the bubble.
    enum class CloseOn { Button, Click, StageClick };

    TutorialSB(const Task& closeCallback, CloseOn closeOn);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    /// Empty hides the button.
    const std::string& buttonText() const { return m_buttonText; }
    void setButtonText(std::string text);
    bool autoHeight() const { return m_autoHeight; }
    void setAutoHeight(bool autoHeight);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);
    /// The face: 1 happy, 2 laughing, 3 winking, 4 worried.
    int mascotHeadId() const { return m_mascotHeadId; }
    void setMascotHeadId(int id);

    /// The body's width, which is fixed, and the height that was asked for.
    double width() const override { return m_bg->width(); }
    void setWidth(double) override {}
    double height() const override { return m_height; }
    void setHeight(double height) override;

private:
    void buildParts();
    void listenForClose(CloseOn closeOn);
    void close(Event& click);
    void layOut();
    void layOutBody();
    void layOutArrowAndHead();
    void layOutButton();

    Ref<Sprite> m_container;
    Ref<DisplayObject> m_bg;
    Ref<DisplayObject> m_arrowLeft;
    Ref<DisplayObject> m_arrowRight;
    Ref<TextField> m_textField;
    Ref<TutorialSBButton> m_button;
    Ref<Sprite> m_mascotHeadContainer;
    Ref<MovieClip> m_mascotHead;
    double m_height = 0;
    Direction m_direction = DIRECTION_LEFT;
    bool m_autoHeight = false;
    std::string m_text = "lorem ipsum";
    std::string m_buttonText = "lorem ipsum";
    int m_mascotHeadId = 1;
    Task m_closeCallback;
    bool m_isClosed = false;
    Timer m_layoutTimer;
};

} // namespace vq
