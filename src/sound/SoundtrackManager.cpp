/*
 * Plays one repeating soundtrack whose volume moves by tweens on this object. Starting, pausing
 * and changing level all go through one slide method, which removes the running tween first so
 * that two never pull on the volume together. A level chosen during a pause is kept and reached
 * after the next start.
 */
#include "sound/SoundtrackManager.h"

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Globals.h"
#include "runtime/tween/Tween.h"

#include <cmath>

namespace vq {
namespace {

constexpr int REPEATS = 9000;
constexpr double QUICK_SLIDE_SECONDS = 2;

} // namespace

SoundtrackManager& SoundtrackManager::instance() {
    return global<SoundtrackManager>();
}

void SoundtrackManager::setSoundtrack(Ref<Sound> soundtrack) {
    m_soundtrack = std::move(soundtrack);
}

void SoundtrackManager::play() {
    if (m_isPlaying || !m_soundtrack)
        return;
    removeTweens(*this);
    setVolume(0);
    if (m_channel)
        m_channel->stop();
    m_channel = m_soundtrack->play(m_channel ? m_channel->position() : 0, REPEATS, {m_volume, 0});
    // Must be set before the slide, which does nothing while this is false. For the same reason
    // `pause` clears it only after starting its slide.
    m_isPlaying = true;
    slideVolume(m_targetVolume);
}

void SoundtrackManager::pause() {
    slideVolume(0, QUICK_SLIDE_SECONDS, {this, &SoundtrackManager::handleFadedOut});
    m_isPlaying = false;
}

/// A `play` before this drops the slide, and with it this call.
void SoundtrackManager::handleFadedOut() {
    m_channel->stop();
}

void SoundtrackManager::goToBackground(const Task& callback) {
    goToLevel(MAX_SOUNDTRACK_BACKGROUND_VOLUME, callback);
}

void SoundtrackManager::goToForground(const Task& callback) {
    goToLevel(MAX_SOUNDTRACK_FORGROUND_VOLUME, callback);
}

void SoundtrackManager::goToLevel(double level, const Task& callback) {
    m_targetVolume = level;
    slideVolume(level, QUICK_SLIDE_SECONDS, callback);
}

void SoundtrackManager::slideVolume(double value, double totalTimeInSeconds, const Task& callback) {
    if (!m_isPlaying)
        return;
    const double fullSwing = totalTimeInSeconds == 0 ? FADE_TIME_IN_SECONDS : totalTimeInSeconds;
    removeTweens(*this);
    tween(*this)
        .to(property<&SoundtrackManager::volume, &SoundtrackManager::setVolume>, value)
        .seconds(fullSwing * std::abs(m_volume - value))
        .ease(Ease::Linear)
        .then(callback);
}

void SoundtrackManager::setVolume(double volume) {
    m_volume = volume;
    if (m_channel)
        m_channel->setSoundTransform({volume, 0});
}

} // namespace vq
