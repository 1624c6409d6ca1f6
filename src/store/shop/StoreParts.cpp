#include "store/shop/StoreParts.h"

#include "core/stats/Report.h"
#include "runtime/text/TextField.h"
#include "ui/skin/AssetFactory.h"

#include <cmath>

namespace vq {

namespace {

constexpr uint32_t BUTTON_COLOR = 0xEB6E00;
constexpr double BUTTON_CORNER = 30;
constexpr double BUTTON_BORDER = 6;
/// Every art draws the strip 54 high from 2 below its top, so that one or two lines of text sit in its middle.
constexpr double MESSAGE_MIDDLE = 29;

} // namespace

Ref<Button> makeBuyButton(const std::string& label, Size size, double textSize) {
    const auto button =
        AssetFactory::GlossyButtonWithStrokedText(size.width, size.height, BUTTON_COLOR, BUTTON_CORNER, label,
                                                  font_Badaboom, textSize, 0xFFFFFF, 0, BUTTON_BORDER);
    button->setName("buyBtn");
    return button;
}

void showStoreMessage(Sprite& art, const std::string& message) {
    const auto strip = art.child("messageBox");
    strip->setVisible(!message.empty());
    if (message.empty())
        return;
    const auto field = art.child<TextField>("messageBox.messageTF");
    field->setText(message);
    field->setY(std::round(MESSAGE_MIDDLE - field->textHeight() / 2));
}

void reportPackOrder(const std::string& action, const Value& packId, const std::string& priceKey, double price) {
    // The analytics reports spell it this way.
    reportStep({"Navigation", action, "pacgakge ID:" + packId.toText(), price},
               Value::record({{"pacgakge_ID", packId}, {priceKey, price}}));
}

} // namespace vq
