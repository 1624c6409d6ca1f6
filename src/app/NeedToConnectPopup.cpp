/*
 * Builds a popup with one message and two buttons. Connect merely dispatches CONNECT_EVENT, so the
 * connecting is up to whoever listens to the popup, while Later takes the same way out as the
 * close button.
 */
#include "app/NeedToConnectPopup.h"

#include "app/VelquistBackground.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "ui/skin/AssetFactory.h"

namespace vq {

namespace {

// The places are in the content's own coordinates. Connect spans x 108 to 322 and Later 336 to
// 484, which leaves a gap of 14; both end at y 225, within the height of 260.
constexpr Size CONTENT_SIZE{600, 260};
constexpr double MESSAGE_Y = 80;
constexpr Rect CONNECT_BUTTON{108, 153, 214, 72};
constexpr Rect LATER_BUTTON{336, 153, 148, 72};

} // namespace

NeedToConnectPopup::NeedToConnectPopup() {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    const auto message = content->addChild(AssetFactory::TextFieldWithStroke(
        font_VAG, 0xFFFFFF, 28, "Connection to Facebook is not established.", 0, 0, TextAlign::Center));
    // The field needs the full content width for its centred text to stand in the middle.
    message->setWidth(CONTENT_SIZE.width);
    message->setY(MESSAGE_Y);

    addButton(*content, VelquistBackground::makeConnectButton(), CONNECT_BUTTON,
              {this, &NeedToConnectPopup::handleConnect});
    addButton(*content, VelquistBackground::makeLaterButton(), LATER_BUTTON,
              {this, &NeedToConnectPopup::handleCloseButtonClick});
    buildFrame(content, {.title = "Need to connect...", .gap = 30, .titleSize = 60, .keepsEmptyButtonRow = true});
}

void NeedToConnectPopup::addButton(Sprite& content, const Ref<SimpleButton>& button, const Rect& place,
                                   const Listener& onClick) {
    button->setSize(place.width, place.height);
    button->setPosition(place.topLeft());
    button->addEventListener(PointerEvent::CLICK, onClick);
    content.addChild(button);
}

} // namespace vq
