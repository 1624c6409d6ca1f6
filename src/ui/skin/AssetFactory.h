#pragma once

#include "runtime/text/TextField.h"
#include "ui/controls/Button.h"

namespace vq {

/// Builds the game's standard texts and buttons.
namespace AssetFactory {

/// The common text: outlined by `stroke`, with a hard shadow `depth` away (0 for none of either). Without `align` the
/// field sizes itself; with it the field is 100 by 100 until the caller sizes it.
Ref<TextField> TextFieldWithStroke(Typeface font, uint32_t color, double size = 30, std::string text = "",
                                   double stroke = 3, double depth = 10, std::optional<TextAlign> align = {},
                                   uint32_t strokeColor = 0);
/// Sizes itself, and its black outline goes round the shadow too.
Ref<TextField> TitleTextField(Typeface font, uint32_t color = 0xFFFFFF, double size = 20, std::string text = "",
                              double stroke = 3, double depth = 10);

/// The two filters of those texts.
GlowFilter textOutline(double stroke, uint32_t color = 0);
DropShadowFilter textShadow(double depth);

/// A width of 0 fits the text.
Ref<Button> GlossyButtonWithStrokedText(double width, double height, uint32_t color, double cornerRadius,
                                        std::string text, Typeface font, double textSize = 14,
                                        uint32_t textColor = 0xFFFFFF, uint32_t borderColor = 0,
                                        double borderDepth = 0);
/// Has no border: the border's colour does nothing and its depth only insets the gloss.
Ref<Button> GlossyButtonWithStrokedText2(double width, double height, uint32_t color, double cornerRadius,
                                         std::string text, Typeface font, double textSize = 14,
                                         uint32_t textColor = 0xFFFFFF, uint32_t borderColor = 0,
                                         double borderDepth = 0, double labelGlowBlur = 4);

/// Takes the children "normal", "over", "down" and "selected" away from the clip. Looks the same when disabled.
Ref<Button> ButtonFromMC(const Ref<Sprite>& clip);
/// A column title that shows a sort mark while selected.
Ref<Button> ButtonForPortfolioTitle(double width, double height, std::string title);
Ref<Button> NavigationBarButton(std::string text);

} // namespace AssetFactory

} // namespace vq
