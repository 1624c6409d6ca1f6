/*
 * Holds the playing flag, the callbacks and the mute logic; subclasses act on the sound first,
 * then call these base steps to record and announce it.
 */
#include "sound/SoundControl.h"

#include "runtime/base/Numbers.h"

namespace vq {

SoundControl& SoundControl::play(int, int) {
    isPlaying = true;
    m_controlCallbacks.play();
    return *this;
}

SoundControl& SoundControl::pause() {
    isPlaying = false;
    m_controlCallbacks.pause();
    return *this;
}

SoundControl& SoundControl::stop() {
    isPlaying = false;
    m_controlCallbacks.stop();
    return *this;
}

SoundControl& SoundControl::mute() {
    m_originalVolume = volume();
    setVolume(0);
    m_controlCallbacks.mute();
    return *this;
}

SoundControl& SoundControl::unmute() {
    // A mute at volume 0 saves 0, and going back to that would stay silent, so 1 stands in. With
    // 0.4 saved, 0.4 returns.
    setVolume(isTruthy(m_originalVolume) ? m_originalVolume : 1);
    m_controlCallbacks.unmute();
    return *this;
}

SoundControl& SoundControl::toggleMute() {
    return volume() == 0 ? unmute() : mute();
}

SoundControl& SoundControl::togglePlay() {
    return isPlaying ? pause() : play();
}

void SoundControl::dispose() {
    m_controlCallbacks = {};
}

} // namespace vq
