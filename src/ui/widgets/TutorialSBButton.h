#pragma once

#include "runtime/display/SimpleButton.h"

namespace vq {

/// The button of a speech bubble, which grows with its label.
class TutorialSBButton : public SimpleButton {
public:
    explicit TutorialSBButton(std::string text = "Test");

    const std::string& text() const { return m_text; }
    void setText(std::string text);

private:
    std::string m_text;
};

} // namespace vq
