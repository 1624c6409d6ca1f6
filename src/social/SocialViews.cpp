/*
 * Builds the small pieces from which the social popups are put together. Each builder makes a
 * view, sets its place or look and hangs it on the parent. The larger ones rest on the smaller: a
 * yellow button gets its caption from addLabel and centerUpright, and the mascot is a decoration
 * stopped at one pose.
 */
#include "social/SocialViews.h"

#include "data/model/Promotions.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr uint32_t INK = 0x2B2350;
constexpr int PORTRAIT_MARGIN = 8;
constexpr double PORTRAIT_CORNER = 16;
constexpr double OUTLINE = 2;
constexpr uint32_t YELLOW = 0xE8CB05;
constexpr double YELLOW_BUTTON_CORNER = 24;
constexpr LabelStyle YELLOW_BUTTON_STYLE{.font = font_Badaboom, .size = 20, .align = TextAlign::Center, .stroke = 4};
constexpr int THUMB_UP_POSE = 10;

} // namespace

Ref<TextField> addLabel(Sprite& parent, const Rect& box, const LabelStyle& style, std::string text) {
    const auto label = AssetFactory::TextFieldWithStroke(style.font, style.color, style.size, std::move(text),
                                                         style.stroke, style.depth, style.align);
    label->setWordWrap(style.wraps);
    label->setSize(box.width, box.height);
    label->setPosition(box.topLeft());
    // A caption must not catch the pointer, or it would take clicks meant for the button under it.
    // A caller that wants input turns the mouse on again.
    label->setMouseEnabled(false);
    return parent.addChild(label);
}

void centerUpright(TextField& label) {
    // Moves the label by half the free height, less the gutter: in a box 34 high, a text 20 high
    // goes down by 7 minus the gutter. The shift starts from the present y, so a second call would
    // move the label again.
    label.setY(label.y() + (label.height() - label.textHeight()) / 2 - TextField::GUTTER);
}

Ref<Sprite> addDecoration(Sprite& parent, std::string_view symbol, Point position) {
    const auto art = parent.addChild(makeSymbol(symbol));
    art->setPosition(position);
    art->ignorePointer();
    return art;
}

Ref<Logo> addPortrait(Sprite& parent, double side, const std::string& address) {
    const auto portrait = make<Logo>(address, side, side, PORTRAIT_MARGIN);
    portrait->setCornerRadius(PORTRAIT_CORNER);
    portrait->setBackgroundColor(0xFFFFFF, 1, INK, OUTLINE);
    return parent.addChild(portrait);
}

Ref<Button> addYellowButton(Sprite& parent, const Rect& box, std::string label, const Listener& onClick) {
    const auto button =
        AssetFactory::GlossyButtonWithStrokedText(box.width, box.height, YELLOW, YELLOW_BUTTON_CORNER, "",
                                                  font_Badaboom, YELLOW_BUTTON_STYLE.size, 0xFFFFFF, INK, OUTLINE);
    // The glossy button's own faint outline is too weak for white on yellow.
    centerUpright(*addLabel(*button, {0, 0, box.width, box.height}, YELLOW_BUTTON_STYLE, std::move(label)));
    button->setPosition(box.topLeft());
    button->addEventListener(PointerEvent::CLICK, onClick);
    return parent.addChild(button);
}

void addApprovingMascot(Sprite& parent, Point feet, double scale, Mirrored mirrored) {
    const auto mascot = addDecoration(parent, SkinAssets::LEVEL_UP_BULL, feet).as<MovieClip>();
    mascot->gotoAndStop(THUMB_UP_POSE);
    // A negative x scale flips the art about its own origin, so the mirrored mascot still stands
    // on the same point: a scale of 0.5 becomes -0.5 across and 0.5 down.
    mascot->setScaleX(mirrored == Mirrored::Yes ? -scale : scale);
    mascot->setScaleY(scale);
}

void markMessageShown(const Ref<PromotionMessageVO>& message) {
    if (message)
        Promotions::instance().setMessageShown(message->id);
}

} // namespace vq
