/*
 * Builds the start screen from art symbols and fixed English texts, and switches it between asking
 * the player to connect and telling that something loads. The constructor adds the panel first,
 * because the texts and buttons are placed from its position. From then on setState() picks the
 * message and shows or hides the panel with both buttons. The buttons decide nothing themselves: a
 * click goes out as CONNECT_EVENT or SKIP_EVENT, and the state stays as it is until a caller
 * changes it.
 */
#include "app/VelquistBackground.h"

#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/text/TextField.h"
#include "ui/skin/AssetFactory.h"

#include <cmath>

namespace vq {

namespace {

constexpr const char* CONNECT_TEXT = "Play Velquist with your friends!";
constexpr const char* LOADING_TEXT = "Loading...";

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr double PANEL_Y = 480;
constexpr double MESSAGE_WIDTH = 825;
constexpr Point VERSION_PLACE{900, 700};
// From the panel's corner.
constexpr double CONNECT_TEXT_Y = 27;
constexpr double LOADING_TEXT_Y = 53;
constexpr Point CONNECT_BUTTON_PLACE{172, 114};
constexpr Point LATER_BUTTON_PLACE{465, 114};

// One normal picture object fills three of the button's four states, so only the third, the
// pressed one, looks different.
Ref<SimpleButton> makeButton(const char* name, const char* normalPicture, const char* pressedPicture) {
    const auto normal = makeSymbol(normalPicture);
    auto button = make<SimpleButton>(normal, normal, makeSymbol(pressedPicture), normal);
    button->setName(name);
    return button;
}

} // namespace

VelquistBackground::VelquistBackground() {
    const auto welcome = addChild(makeSymbol("welcomeBg"));
    m_panel = addChild(makeSymbol("rect"));
    m_panel->setPosition(std::floor((welcome->width() - m_panel->width()) / 2), PANEL_Y);
    buildTexts();
    buildButtons();
}

Ref<SimpleButton> VelquistBackground::makeConnectButton() {
    return makeButton("connectBtn", "connectBtnNormal", "connectBtnOver");
}

Ref<SimpleButton> VelquistBackground::makeLaterButton() {
    return makeButton("laterBtn", "laterBtnNormal", "laterBtnOver");
}

void VelquistBackground::buildTexts() {
    // Starts without words; setState() fills it in and sets its height again.
    m_message = addChild(AssetFactory::TextFieldWithStroke(font_VAG, WHITE, 48, "", 6, 0, TextAlign::Center));
    m_message->setWidth(MESSAGE_WIDTH);
    m_message->setPosition(m_panel->position() + Point{0, CONNECT_TEXT_Y});

    m_version = addChild(make<TextField>(
        TextFormat{.font = font_VAG, .size = 20, .color = WHITE, .align = TextAlign::Right}, "VERSION"));
    m_version->setPosition(VERSION_PLACE);
}

void VelquistBackground::buildButtons() {
    m_connectButton = addChild(makeConnectButton());
    m_connectButton->setPosition(m_panel->position() + CONNECT_BUTTON_PLACE);
    m_connectButton->addEventListener(PointerEvent::CLICK, {this, &VelquistBackground::handleConnect});

    m_laterButton = addChild(makeLaterButton());
    m_laterButton->setPosition(m_panel->position() + LATER_BUTTON_PLACE);
    m_laterButton->addEventListener(PointerEvent::CLICK, {this, &VelquistBackground::handleLater});
}

void VelquistBackground::setState(int state) {
    // The new state is stored before the test, so state() reports any value passed in, though only
    // the two known ones change the display. Repeating the current state does nothing, and a
    // button hidden by showConnect() then stays hidden.
    if (std::exchange(m_state, state) == state || (state != CONNECT_STATE && state != LOADING_STATE))
        return;
    const bool asksToConnect = state == CONNECT_STATE;
    m_panel->setVisible(asksToConnect);
    m_connectButton->setVisible(asksToConnect);
    m_laterButton->setVisible(asksToConnect);
    m_message->setText(asksToConnect ? CONNECT_TEXT : LOADING_TEXT);
    // Gives 507 (480 + 27) above the buttons, and 533 (480 + 53) when the panel is hidden.
    m_message->setY(PANEL_Y + (asksToConnect ? CONNECT_TEXT_Y : LOADING_TEXT_Y));
}

void VelquistBackground::setVersion(const std::string& version) {
    m_version->setText(version.empty() ? "version" : version);
}

void VelquistBackground::showConnect(bool show) {
    m_connectButton->setVisible(show);
}

} // namespace vq
