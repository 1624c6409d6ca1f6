/*
 * Keeps one menu entry whose caption tells what the next click will do, and flips the master mute
 * and that caption together on each selection.
 */
#include "sound/SoundContextMenu.h"

#include "runtime/base/Globals.h"
#include "sound/SoundGlobal.h"
#include "sound/SoundManager.h"

namespace vq {
namespace {

class MuteMenu : public ContextMenu {
public:
    MuteMenu() {
        // The constant names the state, its text the action: while sound is on, the entry offers
        // "Mute sound".
        caption = SoundContextMenu::STATUS_UNMUTED;
        addEventListener(Event::SELECT, {this, &MuteMenu::toggle});
    }

private:
    void toggle() {
        const bool wasMuted = caption == SoundContextMenu::STATUS_MUTED;
        sound().global().toggleMute();
        caption = wasMuted ? SoundContextMenu::STATUS_UNMUTED : SoundContextMenu::STATUS_MUTED;
    }
};

} // namespace

ContextMenu& SoundContextMenu::getContextMenu() {
    return global<MuteMenu>();
}

const std::string& SoundContextMenu::status() {
    return getContextMenu().caption;
}

} // namespace vq
