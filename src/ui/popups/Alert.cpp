/*
 * Builds a message popup from bits: they decide which buttons show, and the number of buttons
 * helps to decide how wide the text runs. A press closes the popup and hands the pressed bit to
 * the close function.
 */
#include "ui/popups/Alert.h"

#include "runtime/base/Globals.h"
#include "ui/skin/AssetFactory.h"

#include <algorithm>

namespace vq {

namespace {

// The place in this list gives the bit: place 0 is YES = 1, place 3 is CANCEL = 8. Keep it in step
// with the constants of the class.
constexpr const char* DEFAULT_LABELS[] = {"YES", "NO", "OK", "CANCEL"};
constexpr uint32_t BUTTON_COLOR = 0xAA0000;
constexpr double GAP = 24;
constexpr double TEXT_SIZE = 18;
constexpr double WIDTH_PER_TITLE_LETTER = 25;
constexpr double WIDTH_PER_BUTTON = 120;
constexpr double MIN_WIDTH = 200;
constexpr double MAX_WIDTH = 680;
constexpr double ROOM_ABOVE_BUTTONS = 20;
/// The outline of the title and the border of the buttons would otherwise touch the text.
constexpr double TEXT_MARGIN = 8;

struct AlertNumbers {
    int lastId = 0;
};

double countLetters(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a letter of two
    // bytes counts once.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

Ref<BaseView> buildMessage(const std::string& title, const std::string& text, size_t buttonCount) {
    // A title of 10 letters asks for 250 and three buttons for 360, so 360 wins; the clamp below
    // keeps the result between 200 and 680.
    const double wanted = std::max(countLetters(title) * WIDTH_PER_TITLE_LETTER, buttonCount * WIDTH_PER_BUTTON);
    const auto message =
        AssetFactory::TextFieldWithStroke(font_VAG, 0xFFFFFF, TEXT_SIZE, text, 0, 0, TextAlign::Center);
    message->setWordWrap(true);
    message->setWidth(std::clamp(wanted, MIN_WIDTH, MAX_WIDTH));
    message->setAutoSize(AutoSize::Left);
    message->setY(TEXT_MARGIN);

    const double roomBelow = buttonCount ? TEXT_MARGIN + ROOM_ABOVE_BUTTONS : 0;
    // Read after the wrapping width is set, so the height covers the wrapped lines.
    const auto content = make<BaseView>(message->width(), message->bounds().bottom() + roomBelow);
    content->addChild(message);
    return content;
}

} // namespace

Alert::Alert(const std::string& title, const std::string& text, int buttons, const CloseFunction& closeFunction,
             const std::vector<std::string>& buttonLabels)
    : m_id(global<AlertNumbers>().lastId++), m_closeFunction(closeFunction) {
    const PopupFrame frame{.title = title,
                           .gap = GAP,
                           .buttons = describeButtons(buttons, buttonLabels),
                           .includeCloseButton = (buttons & CLOSE) != 0,
                           .keepsEmptyButtonRow = true};
    // The buttons are described first because the message needs their number. The close button is
    // not among them.
    buildFrame(buildMessage(title, text, frame.buttons.size()), frame);
}

std::vector<PopupButton> Alert::describeButtons(int bits, const std::vector<std::string>& labels) {
    std::vector<PopupButton> buttons;
    for (size_t place = 0; place < std::size(DEFAULT_LABELS); ++place) {
        const int bit = 1 << place;
        if (bits & bit) {
            // Labels go by place, not by what shows: with OK alone, the third label is used.
            const std::string label = place < labels.size() ? labels[place] : DEFAULT_LABELS[place];
            buttons.push_back({label, BUTTON_COLOR, {this, [this, bit] { press(bit); }}});
        }
    }
    return buttons;
}

void Alert::press(int button) {
    closePopup(this, Capture::No, {this, [this, button] { m_closeFunction(button); }});
}

} // namespace vq
