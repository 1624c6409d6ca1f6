/*
 * Times a playback with a one-shot timer per pass: the constructor starts the first pass, and each
 * timer end either starts another from 0 or finishes the playback and sends the event. The
 * position is computed from the clock.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"

#include <algorithm>

namespace vq {

SoundChannel::SoundChannel(Sound& sound, double position, int repeats, SoundTransform transform)
    : m_sound(&sound), m_repeatsLeft(std::max(0, repeats)), m_transform(transform) {
    beginPass(position > 0 ? std::min(position, sound.length()) : 0);
}

double SoundChannel::position() const {
    if (!isPlaying())
        return m_position;
    // A pass begun at 2000 when the clock read 10000 gives 2500 at 10500, capped at the clip's
    // length.
    return std::min(m_position + elapsedMilliseconds() - m_passBeganAt, m_sound->length());
}

void SoundChannel::setSoundTransform(SoundTransform transform) {
    m_transform = transform;
    Mixer::shared().applyTransform(*this);
}

void SoundChannel::stop() {
    // Must precede stopping the timer, after which position() would return the pass's start.
    m_position = position();
    m_pass.stop();
    Mixer::shared().silence(*this);
}

void SoundChannel::beginPass(double position) {
    m_position = position;
    m_passBeganAt = elapsedMilliseconds();
    m_pass = Timer(Milliseconds(m_sound->length() - position), {this, &SoundChannel::handlePassEnded}, Timer::ONCE);
    m_pass.start();
}

void SoundChannel::handlePassEnded() {
    if (m_repeatsLeft > 0) {
        --m_repeatsLeft;
        beginPass(0);
        return;
    }
    m_position = m_sound->length();
    Mixer::shared().release(*this);
    dispatchEvent(Event(SOUND_COMPLETE));
}

} // namespace vq
