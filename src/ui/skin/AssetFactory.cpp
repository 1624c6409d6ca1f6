/*
 * Assembles text fields and buttons from drawn shapes or named symbols, and keeps no state between
 * calls. The glossy buttons share one path: the label is built and measured first, then a face is
 * drawn for each state, and label and gloss are laid over them. The symbol-based buttons take
 * named children out of a clip and pass them on as states. Where there is no pressed picture, a
 * second copy of the normal art is tinted, since pressedLook changes the very object it is given.
 */
#include "ui/skin/AssetFactory.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/Shape.h"
#include "ui/controls/ThreePartAsset.h"
#include "ui/skin/PressedLook.h"

#include <algorithm>

namespace vq {

namespace {

constexpr uint32_t HOVER_LIFT = 40;
constexpr double AUTO_WIDTH_PADDING = 60;
constexpr double LABEL_SLACK = 5;
constexpr double LABEL_GLOW_BLUR = 4;
constexpr double GLOSS_INSET = 2;
constexpr double GLOSS_ALPHA = 0.3;
constexpr uint32_t SHADE_COLOR = 0x2B2350;
constexpr double SHADE_ALPHA = 0.3;
constexpr double SORT_MARK_INSET = 5;
constexpr double BREADCRUMB_PADDING = 10;
constexpr TextFormat BREADCRUMB_FORMAT{.font = font_VAG, .size = 12, .color = 0x5B2400};

struct GlossyFace {
    Size size;
    uint32_t color;
    double corner;
    uint32_t borderColor = 0;
    double borderDepth = 0;
};

Ref<TextField> makeSelfSizingText(const TextFormat& format, std::string text) {
    const auto field = make<TextField>(format, std::move(text));
    field->setAutoSize(AutoSize::Left);
    return field;
}

// Lifts red, green and blue separately, each capped at 0xFF so that no channel spills into its
// neighbour. 0x00CC00 becomes 0x28F428: 0 + 40 is 0x28 and 204 + 40 is 0xF4. Bits above the lower
// 24 are dropped.
uint32_t lightened(uint32_t color) {
    uint32_t result = 0;
    for (const int shift : {16, 8, 0})
        result |= std::min((color >> shift & 0xFF) + HOVER_LIFT, 0xFFu) << shift;
    return result;
}

Ref<BaseView> makeFace(const GlossyFace& face, uint32_t color) {
    const auto view = make<BaseView>(face.size.width, face.size.height);
    view->setCornerRadius(face.corner);
    view->setBackgroundColor(color, 1, face.borderColor, face.borderDepth);

    // The shade runs from nothing at mid-height to SHADE_ALPHA at the bottom. It stays inside the
    // border, and its corner is held at 0 or more, so a border deeper than the corner can't give a
    // negative radius.
    const Rect inside = Rect{0, 0, face.size.width, face.size.height}.inflated(-face.borderDepth, -face.borderDepth);
    view->addChild(make<Shape>())
        ->graphics()
        .beginLinearGradientFill({0, inside.center().y}, {0, inside.bottom()},
                                 {{SHADE_COLOR, 0, 0}, {SHADE_COLOR, SHADE_ALPHA, 1}})
        .drawRoundRect(inside.x, inside.y, inside.width, inside.height, std::max(face.corner - face.borderDepth, 0.0))
        .endFill();
    return view;
}

// The depth cancels out at the lower edge: the gloss starts at depth + 2 and is height / 2 - depth
// high, so it ends 2 below the middle. On a face 39 high with depth 0 it runs from 2 to 21.5.
Ref<Shape> makeGloss(const GlossyFace& face, double depth) {
    const double inset = depth + GLOSS_INSET;
    const auto gloss = make<Shape>();
    gloss->graphics()
        .beginFill(0xFFFFFF, GLOSS_ALPHA)
        .drawRoundRect(inset, inset, face.size.width - 2 * inset, face.size.height / 2 - depth,
                       std::max(face.corner - GLOSS_INSET, 0.0))
        .endFill();
    return gloss;
}

Ref<TextField> makeGlossyLabel(std::string text, Typeface font, double size, uint32_t color, double glowBlur) {
    const TextFormat format{.font = font, .size = size, .color = color, .align = TextAlign::Center};
    const auto label = make<TextField>(format, std::move(text));
    label->setSize(label->textWidth() + LABEL_SLACK, label->textHeight() + 2 * TextField::GUTTER);
    label->setMouseEnabled(false);
    label->setFilters(
        {GlowFilter{.color = 0, .alpha = 0.4, .blurX = glowBlur, .blurY = glowBlur, .strength = 20, .quality = 3}});
    return label;
}

Ref<Button> makeGlossyButton(const GlossyFace& face, const Ref<TextField>& label, double glossDepth) {
    const auto normal = makeFace(face, face.color);
    // The pressed state needs a face of its own, because tinting `normal` would darken the resting
    // button too.
    const auto pressed = pressedLook(makeFace(face, face.color));
    const auto button = make<Button>(normal, makeFace(face, lightened(face.color)), pressed, normal);
    label->setPosition((face.size.width - label->width()) / 2, (face.size.height - label->height()) / 2);
    button->addChild(label);
    // Added after the label, so the gloss lies over the text as well as the face.
    button->addChild(makeGloss(face, glossDepth));
    return button;
}

// Moves a piece out of a clip. The Ref is taken before the removal, so the piece survives losing
// its parent. The clip must have a child of that name, and a second call for the same name no
// longer finds it.
Ref<DisplayObject> takeChild(Sprite& clip, std::string_view name) {
    const Ref<DisplayObject> child = clip.child(name);
    child->removeFromParent();
    return child;
}

Ref<ThreePartAsset> makeBreadcrumbFace(const std::string& suffix, double width) {
    return make<ThreePartAsset>(makeSymbol("asset_breadcrumbsButtonLeft" + suffix),
                                makeSymbol("asset_breadcrumbsButtonMid" + suffix),
                                makeSymbol("asset_breadcrumbsButtonRight" + suffix), width);
}

} // namespace

// Strength rises with the blur, so a wide outline stays dense: a stroke of 3 gives a blur of 3 and
// a strength of 12.
GlowFilter AssetFactory::textOutline(double stroke, uint32_t color) {
    return {.color = color, .blurX = stroke, .blurY = stroke, .strength = 4 * stroke};
}

DropShadowFilter AssetFactory::textShadow(double depth) {
    return {.distance = depth, .angle = 70, .blurX = 0, .blurY = 0, .strength = 3, .quality = 3};
}

Ref<TextField> AssetFactory::TextFieldWithStroke(Typeface font, uint32_t color, double size, std::string text,
                                                 double stroke, double depth, std::optional<TextAlign> align,
                                                 uint32_t strokeColor) {
    const TextFormat format{
        .font = font, .size = size, .color = color, .align = align.value_or(TextAlign::Left), .indent = size / 10};
    const auto field = align ? make<TextField>(format, std::move(text)) : makeSelfSizingText(format, std::move(text));
    // The outline comes before the shadow, so the shadow is cast by the outlined text.
    // TitleTextField lists the two the other way round.
    Filters filters;
    if (stroke != 0)
        filters.push_back(textOutline(stroke, strokeColor));
    if (depth != 0)
        filters.push_back(textShadow(depth));
    field->setFilters(std::move(filters));
    return field;
}

Ref<TextField> AssetFactory::TitleTextField(Typeface font, uint32_t color, double size, std::string text, double stroke,
                                            double depth) {
    const auto field = makeSelfSizingText({.font = font, .size = size, .color = color}, std::move(text));
    if (stroke != 0 || depth != 0)
        field->setFilters({textShadow(depth), textOutline(stroke)});
    return field;
}

Ref<Button> AssetFactory::GlossyButtonWithStrokedText(double width, double height, uint32_t color, double cornerRadius,
                                                      std::string text, Typeface font, double textSize,
                                                      uint32_t textColor, uint32_t borderColor, double borderDepth) {
    const auto label = makeGlossyLabel(std::move(text), font, textSize, textColor, LABEL_GLOW_BLUR);
    // The label has to exist by now, because a width of 0 is worked out from its text: 80 wide
    // gives a button of 140.
    const Size size{isTruthy(width) ? width : label->textWidth() + AUTO_WIDTH_PADDING, height};
    return makeGlossyButton({size, color, cornerRadius, borderColor, borderDepth}, label, borderDepth);
}

Ref<Button> AssetFactory::GlossyButtonWithStrokedText2(double width, double height, uint32_t color, double cornerRadius,
                                                       std::string text, Typeface font, double textSize,
                                                       uint32_t textColor, uint32_t, double borderDepth,
                                                       double labelGlowBlur) {
    const auto label = makeGlossyLabel(std::move(text), font, textSize, textColor, labelGlowBlur);
    return makeGlossyButton({{width, height}, color, cornerRadius}, label, borderDepth);
}

Ref<Button> AssetFactory::ButtonFromMC(const Ref<Sprite>& clip) {
    // `normal` is kept in a variable because it is passed twice but can be taken from the clip
    // once. The 1 is the alpha of the disabled state. The clip loses its states here, so it can't
    // make a second button.
    const auto normal = takeChild(*clip, "normal");
    return make<Button>(normal, takeChild(*clip, "over"), takeChild(*clip, "down"), normal, 1,
                        takeChild(*clip, "selected"));
}

Ref<Button> AssetFactory::ButtonForPortfolioTitle(double width, double height, std::string title) {
    const auto clip = makeSymbol("asset_portfolioTitleButton");
    const auto takeState = [&](std::string_view name) {
        const auto art = takeChild(*clip, name);
        art->setSize(width, height);
        return art;
    };
    // The selected art and the arrow share one overlay, so they show and hide together. The arrow
    // isn't stretched: in a title 100 wide, an arrow 10 wide stands at 85.
    const auto overlay = make<Sprite>();
    overlay->addChild(takeState("selected"));
    const auto arrow = overlay->addChild(takeChild(*clip, "arrow"));
    arrow->setPosition(width - SORT_MARK_INSET - arrow->width(), (height - arrow->height()) / 2);

    const auto button = make<Button>(takeState("normal"), takeState("over"), takeState("down"),
                                     takeChild(*clip, "hotArea"), Button::DISABLED_ALPHA, overlay);
    const auto label = button->addChild(clip->child<TextField>("titleTF"));
    label->setWidth(width);
    // The text must be set before its height is read below. The field then moves up by one gutter,
    // so that the glyphs are centred and not the top of their box.
    label->setText(std::move(title));
    label->setMouseEnabled(false);
    label->setY((height - label->textHeight()) / 2 - TextField::GUTTER);
    return button;
}

Ref<Button> AssetFactory::NavigationBarButton(std::string text) {
    const auto label = makeSelfSizingText(BREADCRUMB_FORMAT, std::move(text));
    label->setMouseEnabled(false);
    // The text decides the width: a label 50 wide gives faces of 70.
    const double width = label->width() + 2 * BREADCRUMB_PADDING;
    const auto normal = makeBreadcrumbFace("", width);
    const auto pressed = pressedLook(makeBreadcrumbFace("", width));
    const auto button = make<Button>(normal, makeBreadcrumbFace("Over", width), pressed, normal);
    button->setHandCursor(true);
    button->addChild(label)->setPosition(BREADCRUMB_PADDING, (button->height() - label->height()) / 2);
    return button;
}

} // namespace vq
