/*
 * Builds two pairs of buttons, each pair sharing nearly one spot with one button visible at a
 * time, as switches for the global volume and full-screen mode. `resume` makes the buttons once,
 * then applies the stored music choice. `toggleSounds` stores a new choice under the key that the
 * options bar also reads.
 */
#include "lobby/options/SettingsSection.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Globals.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalStore.h"
#include "sound/SoundAssets.h"
#include "sound/SoundOptions.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

constexpr double HEIGHT = 630;
constexpr Point SOUND_BUTTON_PLACE{DESIGN_WIDTH - 100, 60};
constexpr double FULL_SCREEN_BUTTON_RIGHT = DESIGN_WIDTH - 10;
constexpr double EXPAND_BUTTON_Y = 58;
constexpr double COLLAPSE_BUTTON_Y = 60;
constexpr int FADE_MS = 500;

} // namespace

SettingsSection& SettingsSection::shared() {
    return global<SettingsSection>();
}

SettingsSection::SettingsSection() : BaseController(DESIGN_WIDTH, HEIGHT) {
    setVisible(false);
}

void SettingsSection::resume() {
    // Buttons are made on the first call only, and before `setSoundsOn`, which uses them.
    if (!m_soundOnButton)
        buildButtons();
    // With nothing stored the volume is left alone. The stored choice takes effect without a fade.
    if (const Value stored = LocalStore(SoundOptions::STORE).get(SoundOptions::MUSIC_KEY); !stored.isNull())
        setSoundsOn(stored.isTruthy(), 0);
}

void SettingsSection::buildButtons() {
    m_soundOffButton = addButton("asset_soundOffButton5", &SettingsSection::toggleSounds);
    m_soundOffButton->setPosition(SOUND_BUTTON_PLACE);
    // Hidden to match `m_areSoundsOn`, which starts true.
    m_soundOffButton->setVisible(false);
    m_soundOnButton = addButton("asset_soundOnButton2", &SettingsSection::toggleSounds);
    m_soundOnButton->setPosition(SOUND_BUTTON_PLACE);

    m_expandButton = addButton("okokok1", &SettingsSection::toggleFullscreen);
    // Placed by its right edge: a button 40 wide starts at `DESIGN_WIDTH - 50`.
    m_expandButton->setPosition(FULL_SCREEN_BUTTON_RIGHT - m_expandButton->width(), EXPAND_BUTTON_Y);
    m_collapseButton = addButton("okokok", &SettingsSection::toggleFullscreen);
    m_collapseButton->setPosition(FULL_SCREEN_BUTTON_RIGHT - m_collapseButton->width(), COLLAPSE_BUTTON_Y);
    m_collapseButton->setVisible(false);
}

Ref<DisplayObject> SettingsSection::addButton(const char* symbol, void (SettingsSection::*handler)()) {
    const Ref<SimpleButton> button = addChild(makeButtonSymbol(symbol));
    button->addEventListener(PointerEvent::CLICK, {this, handler});
    return button;
}

void SettingsSection::toggleSounds() {
    setSoundsOn(!m_areSoundsOn, FADE_MS);
    // Comes after `setSoundsOn`, which has flipped the flag stored here.
    LocalStore(SoundOptions::STORE).set(SoundOptions::MUSIC_KEY, m_areSoundsOn);
}

void SettingsSection::setSoundsOn(bool on, int fadeMilliseconds) {
    m_areSoundsOn = on;
    m_soundOnButton->setVisible(on);
    m_soundOffButton->setVisible(!on);
    // Acts on the global volume, not on the music group alone.
    SoundAssets::setGlobalVolume(on ? 1 : 0, fadeMilliseconds);
}

void SettingsSection::toggleFullscreen() {
    // May be called before `resume` has built the buttons, or off the stage; it then does nothing.
    if (!stage() || !m_collapseButton)
        return;
    // The collapse button doubles as the record of the mode: while it is visible, the next call
    // leaves full screen.
    const bool entering = !m_collapseButton->visible();
    stage()->setDisplayState(entering ? DisplayState::FullScreen : DisplayState::Normal);
    m_collapseButton->setVisible(entering);
    m_expandButton->setVisible(!entering);
}

} // namespace vq
