#pragma once

#include "sound/ContextMenu.h"

namespace vq {

/// The context menu that mutes and unmutes all sound.
class SoundContextMenu {
public:
    SoundContextMenu() = delete;

    static constexpr const char* STATUS_MUTED = "Unmute sound";
    static constexpr const char* STATUS_UNMUTED = "Mute sound";

    /// Always the same menu.
    static ContextMenu& getContextMenu();
    /// The entry's caption.
    static const std::string& status();
};

} // namespace vq
