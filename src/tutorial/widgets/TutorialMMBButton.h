#pragma once

#include "runtime/display/SimpleButton.h"

namespace vq {

/// The button of a message box, which grows with its label.
class TutorialMMBButton : public SimpleButton {
public:
    explicit TutorialMMBButton(const std::string& text = "Test");

    const std::string& text() const;
    void setText(const std::string& text);
};

} // namespace vq
