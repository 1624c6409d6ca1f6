#pragma once

#include "tutorial/widgets/TutorialCard.h"

namespace vq {

class TutorialMMBButton;

/// The tutorial's message box, which stretches to its size, with the title across its top edge. It blocks no input.
class TutorialMMB : public TutorialCard {
public:
    explicit TutorialMMB(const Task& closeCallback, int mascotId = 1);

private:
    void layOut() override;
    void layOutTexts();
    void layOutButton();

    Ref<DisplayObject> m_bg;
    Ref<TextField> m_textField;
    Ref<TextField> m_titleTextField;
    Ref<TutorialMMBButton> m_button;
};

namespace TutorialWidgetsFactory {

/// The body is HTML.
Ref<TutorialMMB> getModalMessage(std::string title, std::string body, std::string buttonLabel,
                                 const Task& closeCallback, Size size = {525, 100});

} // namespace TutorialWidgetsFactory

} // namespace vq
