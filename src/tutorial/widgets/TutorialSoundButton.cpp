/*
 * Offers a panel with switches for music and effects, opened by the settings button. Each switch
 * has an on and an off control, of which one shows at a time, and apply() carries its state to the
 * controls, the local store and the sound group together. While the panel is open, a press
 * elsewhere on the stage closes it.
 */
#include "tutorial/widgets/TutorialSoundButton.h"

#include "core/ActivityManager.h"
#include "core/events/AppEventBus.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalStore.h"
#include "sound/SoundAssets.h"
#include "sound/SoundOptions.h"

namespace vq {

TutorialSoundButton::TutorialSoundButton()
    : m_skin(addChild(makeSymbol("asset_soundBtn"))),
      m_settingsButton(m_skin->child<Sprite>("settingsBtn")),
      m_panel(m_skin->child<Sprite>("settingsPanel")),
      m_music{"musicOn", "musicOff", SoundOptions::MUSIC_KEY, SoundAssets::MUSIC_GROUP},
      m_effects{"soundFXOn", "soundFXOff", SoundOptions::EFFECTS_KEY, SoundAssets::SOUNDFX_GROUP} {
    m_panel->setVisible(false);
    m_settingsButton->addEventListener(PointerEvent::CLICK, {this, &TutorialSoundButton::togglePanel});
    loadChoices();
    wire(m_music);
    wire(m_effects);
}

void TutorialSoundButton::loadChoices() {
    const LocalStore store(SoundOptions::STORE);
    const Value music = store.get(m_music.storeKey);
    const Value effects = store.get(m_effects.storeKey);
    // Stored choices count only as a pair: if one is missing, both switches keep their initial
    // state. Applying them below then writes both keys, so the next button finds a full pair.
    if (!music.isNull() && !effects.isNull()) {
        m_music.isOn = music.isTruthy();
        m_effects.isOn = effects.isTruthy();
    }
    apply(m_music);
    apply(m_effects);
}

void TutorialSoundButton::wire(Switch& sound) {
    // The handler keeps a reference to the switch, so the switch has to live as long as the
    // controls do; the two passed in are members of this button.
    const auto toggle = [this, &sound] {
        sound.isOn = !sound.isOn;
        apply(sound);
    };
    // Both controls get the same handler, since the one that shows always stands for the current
    // state and a click on it means the opposite.
    for (const char* control : {sound.onControl, sound.offControl})
        m_panel->child(control)->addEventListener(PointerEvent::CLICK, {this, toggle});
}

void TutorialSoundButton::apply(const Switch& sound) {
    ActivityManager::reset();
    m_panel->child(sound.onControl)->setVisible(sound.isOn);
    m_panel->child(sound.offControl)->setVisible(!sound.isOn);
    LocalStore(SoundOptions::STORE).set(sound.storeKey, sound.isOn);
    if (sound.isOn)
        SoundAssets::unmute(sound.group);
    else
        SoundAssets::mute(sound.group);
}

void TutorialSoundButton::togglePanel() {
    m_panel->setVisible(!m_panel->visible());
    stage()->addEventListener(PointerEvent::MOUSE_DOWN, {this, &TutorialSoundButton::handleStagePress});
}

void TutorialSoundButton::handleStagePress(Event& press) {
    const DisplayObject* target = press.targetAs<DisplayObject>();
    // A press on the settings button is left to togglePanel(). If it closed the panel here, the
    // click that follows would open it again.
    if (m_settingsButton->contains(target) || target->parent() == m_panel)
        return;
    stopWatchingStage();
    m_panel->setVisible(false);
}

void TutorialSoundButton::stopWatchingStage() {
    // Without a current stage there is nothing to remove, so this can also be called when the
    // panel was never opened.
    if (Stage* screen = Stage::current())
        screen->removeEventListener(PointerEvent::MOUSE_DOWN, {this, &TutorialSoundButton::handleStagePress});
}

void TutorialSoundButton::destroy() {
    // The stage's listener points at this button and would outlast the skin, so it goes first.
    stopWatchingStage();
    m_skin->removeFromParent();
    AppEventBus::fire(AppEventBus::UPDATE_SOUND_STATE);
}

} // namespace vq
