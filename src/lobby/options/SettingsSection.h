#pragma once

#include "ui/views/BaseController.h"

namespace vq {

/// A process-wide screen with a sound switch and a full-screen switch. It stands among the main view's layers but is
/// never made visible; what the player notices is that `resume` silences the game's opening when the music is off.
class SettingsSection : public BaseController {
public:
    static SettingsSection& shared();

    void resume() override;
    void resign() override {}
    void toggleFullscreen();

private:
    friend struct Maker;

    SettingsSection();

    void buildButtons();
    Ref<DisplayObject> addButton(const char* symbol, void (SettingsSection::*handler)());
    void toggleSounds();
    void setSoundsOn(bool on, int fadeMilliseconds);

    Ref<DisplayObject> m_soundOffButton;
    Ref<DisplayObject> m_soundOnButton;
    Ref<DisplayObject> m_expandButton;
    Ref<DisplayObject> m_collapseButton;
    bool m_areSoundsOn = true;
};

} // namespace vq
