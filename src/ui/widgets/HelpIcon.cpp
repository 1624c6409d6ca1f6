/*
 * Each call builds a new question mark symbol and a tooltip object of its own, so icons share no
 * text.
 */
#include "ui/widgets/HelpIcon.h"

#include "ui/skin/SkinAssets.h"
#include "ui/tooltips/TooltipHandlersCreator.h"

namespace vq {

Ref<Sprite> makeHelpIcon(std::string tooltip) {
    const auto icon = makeSymbol(SkinAssets::QUESTION_MARK_ICON);
    icon->setHandCursor(true);
    TooltipHandlersCreator::registerListenersFor(icon, make<TooltipData>(std::move(tooltip)));
    return icon;
}

} // namespace vq
