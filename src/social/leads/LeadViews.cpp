/*
 * Builds the background, caption and button that the lead popups share, all placed by fixed boxes
 * within LEAD_CONTENT_SIZE.
 */
#include "social/leads/LeadViews.h"

#include "runtime/display/PointerEvent.h"
#include "social/SocialViews.h"
#include "ui/skin/PressedLook.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr Point BACKGROUND_PLACE{0, -136};
constexpr Rect CAPTION_BOX{0, 18, LEAD_CONTENT_SIZE.width, 112};
// The centre lies at 241 + 203 / 2 = 342.5, about half of the 686-wide content.
constexpr Rect BUTTON_BOX{241, 408, 203, 65};
constexpr double BUTTON_LIP = 5;

} // namespace

Ref<BaseView> makeLeadContent(std::string caption, double captionSize) {
    const auto content = make<BaseView>(LEAD_CONTENT_SIZE.width, LEAD_CONTENT_SIZE.height);
    addDecoration(*content, SkinAssets::COLLECT_LEADS_POPUP_BACK, BACKGROUND_PLACE);
    const LabelStyle style{.font = font_Badaboom,
                           .size = captionSize,
                           .color = 0xFCE640,
                           .align = TextAlign::Center,
                           .stroke = 8,
                           .depth = 5};
    addLabel(*content, CAPTION_BOX, style, std::move(caption));
    return content;
}

void addLeadButton(Sprite& content, std::string htmlLabel, const Listener& onClick) {
    const auto normal = makeSymbol(SkinAssets::COLLECT_LEADS_SUBMIT_NORMAL_BTN);
    const auto hover = makeSymbol(SkinAssets::COLLECT_LEADS_SUBMIT_HOVER_BTN);
    // The pressed face gets a symbol of its own, because the normal one already serves as the
    // button's resting face and its hit area.
    const auto pressed = pressedLook(makeSymbol(SkinAssets::COLLECT_LEADS_SUBMIT_NORMAL_BTN));
    const auto button = content.addChild(make<SimpleButton>(normal, hover, pressed, normal));
    button->setName("submitButton");
    button->setPosition(BUTTON_BOX.topLeft());
    button->addEventListener(PointerEvent::CLICK, onClick);

    const auto label = addLabel(content, BUTTON_BOX, {.size = 20, .align = TextAlign::Center, .stroke = 5});
    label->setHtmlText(std::move(htmlLabel));
    // Leaving out the lip gives the label a height of 60, so the text is centred on the button's
    // face. Text and height are both set before the centring.
    label->setHeight(BUTTON_BOX.height - BUTTON_LIP);
    centerUpright(*label);
}

} // namespace vq
