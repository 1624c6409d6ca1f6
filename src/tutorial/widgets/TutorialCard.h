#pragma once

#include "runtime/base/Timer.h"
#include "ui/widgets/TutorialWidget.h"

namespace vq {

class MovieClip;
class TextField;

/// What the welcome card and the message box share: a title, an HTML body, the mascot and one button, laid out 10 ms
/// after the last change. The button calls the callback once. A card that is no popup stays until its owner removes it.
class TutorialCard : public TutorialWidget {
public:
    const std::string& titleText() const { return m_titleText; }
    void setTitleText(std::string text) { change(m_titleText, std::move(text)); }
    /// HTML: put outside text through escapeHtml().
    const std::string& text() const { return m_text; }
    void setText(std::string html) { change(m_text, std::move(html)); }
    /// Empty hides the button.
    const std::string& buttonText() const { return m_buttonText; }
    void setButtonText(std::string text) { change(m_buttonText, std::move(text)); }

    /// The size that was asked for. Writing it never scales the card.
    double width() const override { return m_size.width; }
    void setWidth(double width) override { change(m_size.width, width); }
    double height() const override { return m_size.height; }
    void setHeight(double height) override { change(m_size.height, height); }

    /// The mascot's pose, shown at once; 0 or less hides the mascot.
    int mascotId() const { return m_mascotId; }
    void setMascotId(int id);
    double mascotScale() const { return m_mascotScale; }
    void setMascotScale(double scale) { change(m_mascotScale, scale); }

protected:
    static constexpr const char* SAMPLE_TEXT = "lorem ipsum";

    explicit TutorialCard(const Task& closeCallback);

    template <class T>
    void change(T& field, T value) {
        field = std::move(value);
        m_layoutTimer.restart();
    }

    virtual void layOut() = 0;

    void addButton(const Ref<DisplayObject>& button);
    void addMascot();
    void placeMascot(Point feet);

private:
    void close();

    std::string m_titleText = SAMPLE_TEXT;
    std::string m_text = SAMPLE_TEXT;
    std::string m_buttonText = SAMPLE_TEXT;
    Size m_size;
    Ref<MovieClip> m_mascot;
    int m_mascotId = -1;
    double m_mascotScale = 0.9;
    Task m_closeCallback;
    Timer m_layoutTimer;
};

} // namespace vq
