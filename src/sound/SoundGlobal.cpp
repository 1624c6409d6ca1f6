/*
 * Passes stop, volume and pan to the shared mixer and keeps no copy, so a reading also reflects
 * changes made elsewhere.
 */
#include "sound/SoundGlobal.h"

#include "runtime/audio/Mixer.h"

namespace vq {

SoundGlobal& SoundGlobal::stop() {
    Mixer::shared().stopAll();
    SoundControl::stop();
    return *this;
}

double SoundGlobal::volume() const {
    return Mixer::shared().soundTransform().volume;
}

void SoundGlobal::setVolume(double volume) {
    // The transform is set as a whole, so the current pan has to go along.
    Mixer::shared().setSoundTransform({volume, pan()});
}

double SoundGlobal::pan() const {
    return Mixer::shared().soundTransform().pan;
}

void SoundGlobal::setPan(double pan) {
    Mixer::shared().setSoundTransform({volume(), pan});
}

} // namespace vq
