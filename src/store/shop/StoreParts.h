#pragma once

#include "runtime/display/ColorTransform.h"
#include "ui/controls/Button.h"

#include <string>

namespace vq {

// What the stores and the offers have in common.

inline constexpr Size BUY_BUTTON_SIZE{175, 65};
/// The look of a store whose order is under way.
inline constexpr ColorTransform ORDERING_DIM{.redMultiplier = 0.3, .greenMultiplier = 0.3, .blueMultiplier = 0.3};

/// The orange button, named "buyBtn".
Ref<Button> makeBuyButton(const std::string& label, Size size = BUY_BUTTON_SIZE, double textSize = 30);

/// Shows the text on the strip of a store's art that says why the store refused ("messageBox", which holds
/// "messageTF"), or hides the strip when the text is empty.
void showStoreMessage(Sprite& art, const std::string& message);

/// Tells the analytics services which pack was ordered, and for what price under that key.
void reportPackOrder(const std::string& action, const Value& packId, const std::string& priceKey, double price);

} // namespace vq
