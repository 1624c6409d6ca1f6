/*
 * Drives one sound through a timer and a channel. A play request only arms the timer; when it
 * fires, the sound starts at the saved position and hands back the channel that later pauses,
 * stops, volume and pan changes act on. Pausing stores the position for the next start, while
 * stopping and running to the end reset it to 0. Loading swaps the sound and routes its notices by
 * type to the callbacks kept for them.
 */
#include "sound/SoundItem.h"

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/DebugOutput.h"
#include "runtime/base/Error.h"

#include <limits>

namespace vq {
namespace {

constexpr const char* LOADING_NOTICES[] = {Event::COMPLETE, Sound::ID3,      Sound::IO_ERROR,
                                           Sound::OPEN,     Sound::PROGRESS, Sound::SAMPLE_DATA};

} // namespace

SoundItem::SoundItem(Ref<Sound> sound) : m_sound(std::move(sound)) {}

SoundItem& SoundItem::play(int loops, int delaySeconds) {
    m_loops = loops == -1 ? std::numeric_limits<int>::max() : loops;
    // Drops a start still pending from an earlier call, so two quick plays give one playback. The
    // cancel callback runs here even if nothing was pending.
    cancel();
    m_timeout = Timer(Seconds(delaySeconds), {this, &SoundItem::startPlayback}, Timer::ONCE);
    m_timeout.start();
    SoundControl::play();
    return *this;
}

SoundItem& SoundItem::pause() {
    // Only a running channel updates the saved position, so a pause after a stop leaves it at 0
    // and the next play starts from the beginning.
    if (m_channel && m_channel->isPlaying())
        m_lastPosition = m_channel->position();
    stopPlayback();
    SoundControl::pause();
    return *this;
}

SoundItem& SoundItem::stop() {
    m_lastPosition = 0;
    stopPlayback();
    SoundControl::stop();
    return *this;
}

SoundItem& SoundItem::cancel() {
    m_timeout.stop();
    m_controlCallbacks.cancel();
    return *this;
}

void SoundItem::startPlayback() {
    try {
        // Thrown so that an item without a sound takes the same path as a failed start: flag
        // cleared, message written, error callback called.
        if (!m_sound)
            throw Error("The item has no sound");
        m_channel = m_sound->play(m_lastPosition, m_loops, {m_volume, 0});
    } catch (const Error& error) {
        isPlaying = false;
        debugOutput("[SoundItem] There was a problem playing " + (m_sound ? m_sound->name() : "an empty item"));
        m_controlCallbacks.error(error);
        return;
    }
    m_channel->addEventListener(SoundChannel::SOUND_COMPLETE, {this, &SoundItem::handleSoundComplete});
    m_controlCallbacks.play();
}

void SoundItem::stopPlayback() {
    m_timeout.stop();
    if (m_channel)
        m_channel->stop();
}

void SoundItem::handleSoundComplete(Event& notice) {
    isPlaying = false;
    m_lastPosition = 0;
    m_controlCallbacks.soundComplete(notice);
}

SoundItem& SoundItem::load(std::string_view url) {
    if (m_channel)
        stop();
    // The old sound loses its listeners before it is closed, so its late notices can't reach
    // callbacks meant for the new one.
    releaseSound();
    m_sound = make<Sound>();
    for (const char* notice : LOADING_NOTICES)
        m_sound->addEventListener(notice, {this, &SoundItem::handleLoadingNotice});
    m_url = url;
    m_sound->load(url);
    return *this;
}

void SoundItem::releaseSound() {
    if (!m_sound)
        return;
    for (const char* notice : LOADING_NOTICES)
        m_sound->removeEventListener(notice, {this, &SoundItem::handleLoadingNotice});
    m_sound->close();
    m_sound = nullptr;
}

void SoundItem::handleLoadingNotice(Event& notice) {
    m_loadingCallbacks[notice.type()](notice);
}

SoundItem& SoundItem::keepLoadingCallback(const char* notice, const Listener& callback) {
    m_loadingCallbacks[notice] = callback;
    return *this;
}

SoundItem& SoundItem::onLoad(const Listener& callback) {
    return keepLoadingCallback(Event::COMPLETE, callback);
}

SoundItem& SoundItem::onID3(const Listener& callback) {
    return keepLoadingCallback(Sound::ID3, callback);
}

SoundItem& SoundItem::onIOError(const Listener& callback) {
    return keepLoadingCallback(Sound::IO_ERROR, callback);
}

SoundItem& SoundItem::onOpen(const Listener& callback) {
    return keepLoadingCallback(Sound::OPEN, callback);
}

SoundItem& SoundItem::onProgress(const Listener& callback) {
    return keepLoadingCallback(Sound::PROGRESS, callback);
}

SoundItem& SoundItem::onSampleData(const Listener& callback) {
    return keepLoadingCallback(Sound::SAMPLE_DATA, callback);
}

double SoundItem::length() const {
    return m_sound ? m_sound->length() : 0;
}

double SoundItem::position() const {
    return m_channel ? m_channel->position() : 0;
}

void SoundItem::setPosition(double position) {
    // The order matters: stopping sets the saved position to 0, so the new one must be stored
    // after it and before the play that uses it.
    stop();
    m_lastPosition = position;
    play();
}

double SoundItem::positionPercent() const {
    return length() > 0 ? position() / length() : 0;
}

void SoundItem::setPositionPercent(double share) {
    // With a length of 8000 ms, a share of 0.25 starts at 2000 ms. Without a sound the length is
    // 0, and so is the position.
    setPosition(length() * share);
}

void SoundItem::setVolume(double volume) {
    m_volume = volume;
    // Sends the new volume to the channel together with its present pan. Without a channel only
    // the field changes, and the next start uses it.
    setPan(pan());
}

double SoundItem::pan() const {
    return m_channel ? m_channel->soundTransform().pan : 0;
}

void SoundItem::setPan(double pan) {
    if (m_channel)
        m_channel->setSoundTransform({m_volume, pan});
}

void SoundItem::dispose() {
    m_loadingCallbacks.clear();
    // Used instead of `stop`, so that disposing does not call the stop callback.
    stopPlayback();
    m_channel = nullptr;
    isPlaying = false;
    releaseSound();
    SoundControl::dispose();
}

} // namespace vq
