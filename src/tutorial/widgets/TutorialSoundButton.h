#pragma once

#include "runtime/display/Sprite.h"
#include "ui/views/ViewHooks.h"

namespace vq {

/// The music and effects switches, above the dimming that covers those of the options bar. Both keep the same stored
/// choices, and `destroy` tells the bar to read them again.
class TutorialSoundButton : public Sprite, public IDestroyable {
public:
    TutorialSoundButton();

    void destroy() override;

private:
    /// One kind of sound, with its two controls.
    struct Switch {
        const char* onControl;
        const char* offControl;
        const char* storeKey;
        const char* group;
        bool isOn = true;
    };

    void loadChoices();
    void wire(Switch& sound);
    void apply(const Switch& sound);
    void togglePanel();
    void handleStagePress(Event& press);
    void stopWatchingStage();

    Ref<Sprite> m_skin;
    Ref<Sprite> m_settingsButton;
    Ref<Sprite> m_panel;
    Switch m_music;
    Switch m_effects;
};

} // namespace vq
