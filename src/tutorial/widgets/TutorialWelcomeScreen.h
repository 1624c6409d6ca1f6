#pragma once

#include "tutorial/widgets/TutorialCard.h"

namespace vq {

/// The card that opens the tutorial: it greets the player and shows their coins. Its picture keeps its own size.
class TutorialWelcomeScreen : public TutorialCard {
public:
    explicit TutorialWelcomeScreen(const Task& closeCallback);

    /// The amount of coins, and the line above it.
    const std::string& priceText() const { return m_priceText; }
    void setPriceText(std::string text) { change(m_priceText, std::move(text)); }
    const std::string& enjoyText() const { return m_enjoyText; }
    void setEnjoyText(std::string text) { change(m_enjoyText, std::move(text)); }

private:
    void buildTexts();
    void buildButton();
    void layOut() override;
    void layOutTexts();
    void layOutButton();

    Ref<DisplayObject> m_bg;
    Ref<TextField> m_textField;
    Ref<TextField> m_titleTextField;
    Ref<TextField> m_priceTextField;
    Ref<TextField> m_enjoyField;
    Ref<DisplayObject> m_button;
    Ref<TextField> m_buttonTextField;
    std::string m_priceText = SAMPLE_TEXT;
    std::string m_enjoyText = SAMPLE_TEXT;
};

struct WelcomeTexts {
    std::string title;
    std::string body; ///< HTML.
    std::string priceText;
    std::string enjoy;
    std::string buttonLabel;
};

namespace TutorialWidgetsFactory {

Ref<TutorialWelcomeScreen> getWelcomeScreen(const WelcomeTexts& texts, const Task& closeCallback,
                                            Size size = {525, 100});

} // namespace TutorialWidgetsFactory

} // namespace vq
