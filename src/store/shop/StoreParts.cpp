#include "store/shop/StoreParts.h"

#include "core/stats/Report.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

constexpr uint32_t BUTTON_COLOR = 0xEB6E00;
constexpr double BUTTON_CORNER = 30;
constexpr double BUTTON_BORDER = 6;

} // namespace

Ref<Button> makeBuyButton(const std::string& label, Size size, double textSize) {
    const auto button =
        AssetFactory::GlossyButtonWithStrokedText(size.width, size.height, BUTTON_COLOR, BUTTON_CORNER, label,
                                                  font_Badaboom, textSize, 0xFFFFFF, 0, BUTTON_BORDER);
    button->setName("buyBtn");
    return button;
}

void reportPackOrder(const std::string& action, const Value& packId, const std::string& priceKey, double price) {
    // The analytics reports spell it this way.
    reportStep({"Navigation", action, "pacgakge ID:" + packId.toText(), price},
               Value::record({{"pacgakge_ID", packId}, {priceKey, price}}));
}

} // namespace vq
