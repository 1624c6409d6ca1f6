#pragma once

#include "ui/popups/PopupBase.h"

namespace vq {

/// A message with up to four buttons and a close button, chosen by bits.
class Alert : public PopupBase {
public:
    static constexpr int YES = 1;
    static constexpr int NO = 2;
    static constexpr int OK = 4;
    static constexpr int CANCEL = 8;
    static constexpr int CLOSE = 16;

    /// Gets the bit of the pressed button, once the alert has left the layer.
    using CloseFunction = Handler<int>;

    /// The labels stand in the order YES, NO, OK, CANCEL, whichever of those buttons show.
    explicit Alert(const std::string& title = "Alert", const std::string& text = "", int buttons = OK | CLOSE,
                   const CloseFunction& closeFunction = {}, const std::vector<std::string>& buttonLabels = {});

    int id() const { return m_id; }

protected:
    void handleCloseButtonClick() override { press(CLOSE); }

private:
    std::vector<PopupButton> describeButtons(int bits, const std::vector<std::string>& labels);
    void press(int button);

    int m_id;
    CloseFunction m_closeFunction;
};

} // namespace vq
