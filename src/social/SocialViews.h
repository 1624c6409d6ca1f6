#pragma once

#include "data/model/PromotionMessageVO.h"
#include "runtime/text/TextField.h"
#include "ui/views/BaseView.h"

namespace vq {

class Button;
class Logo;

// The pieces that the social popups share. Each adds its view to `parent` and returns it.

struct LabelStyle {
    Typeface font = font_VAG;
    double size = 16;
    uint32_t color = 0xFFFFFF;
    TextAlign align = TextAlign::Left;
    double stroke = 0; ///< Of a black outline.
    double depth = 0;  ///< Of a hard shadow.
    bool wraps = false;
};

/// A text in a fixed box, which takes no pointer input.
Ref<TextField> addLabel(Sprite& parent, const Rect& box, const LabelStyle& style, std::string text = "");
/// Moves a label down until its text lies in the middle of the box that it was given.
void centerUpright(TextField& label);
/// A symbol that takes no pointer input.
Ref<Sprite> addDecoration(Sprite& parent, std::string_view symbol, Point position = {});
/// A player's picture on a white card.
Ref<Logo> addPortrait(Sprite& parent, double side, const std::string& address = "");
/// The round yellow button of the friend and gift choosers.
Ref<Button> addYellowButton(Sprite& parent, const Rect& box, std::string label, const Listener& onClick);

enum class Mirrored { No, Yes };

/// The mascot with his thumb up, standing on that point.
void addApprovingMascot(Sprite& parent, Point feet, double scale, Mirrored mirrored);

/// Lets the chain of promotions go on. Bears null.
void markMessageShown(const Ref<PromotionMessageVO>& message);

} // namespace vq
