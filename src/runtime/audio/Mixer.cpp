/*
 * Gives each playback one of a fixed number of voices and passes its sound on to the output, if
 * there is one. The index of a playback in m_voices is its voice number in the output too, and an
 * empty slot is a free voice. Playbacks are found again by address, so one that has been released
 * is simply ignored.
 */
#include "runtime/audio/Mixer.h"

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Error.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Resources.h"

#include <algorithm>

namespace vq {
namespace {

constexpr size_t HISTORY_LENGTH = 256;

} // namespace

Mixer& Mixer::shared() {
    return global<Mixer>();
}

bool Mixer::areSoundsAccessible() {
    return !resourcePaths("sound/").empty();
}

Ref<SoundChannel> Mixer::play(Sound& sound, double position, int repeats, SoundTransform transform) {
    // Taken first, so that a full mixer throws before anything is recorded.
    const int voice = takeFreeVoice();
    const auto playback = make<SoundChannel>(sound, position, repeats, transform);
    m_voices[voice] = playback;
    if (m_history.size() == HISTORY_LENGTH)
        m_history.erase(m_history.begin());
    m_history.push_back(sound.name());
    if (m_output)
        m_output->start(voice, *playback, audibleTransform(*playback));
    return playback;
}

void Mixer::stopAll() {
    // The loop runs over a copy of the list, so slots may be emptied meanwhile.
    for (const auto& playback : playbacks())
        playback->stop();
}

void Mixer::setSoundTransform(SoundTransform master) {
    m_master = master;
    for (const auto& playback : playbacks())
        applyTransform(*playback);
}

std::vector<Ref<SoundChannel>> Mixer::playbacks() const {
    std::vector<Ref<SoundChannel>> playing;
    std::copy_if(m_voices.begin(), m_voices.end(), std::back_inserter(playing),
                 [](SoundChannel* each) { return each; });
    return playing;
}

void Mixer::applyTransform(const SoundChannel& playback) {
    if (const int voice = voiceOf(playback); voice != NO_VOICE && m_output)
        m_output->setTransform(voice, audibleTransform(playback));
}

void Mixer::silence(const SoundChannel& playback) {
    if (const int voice = voiceOf(playback); voice != NO_VOICE && m_output)
        m_output->stop(voice);
    // Comes last, since voiceOf no longer finds the playback once its slot is empty.
    release(playback);
}

void Mixer::release(const SoundChannel& playback) {
    if (const int voice = voiceOf(playback); voice != NO_VOICE)
        m_voices[voice] = nullptr;
}

int Mixer::voiceOf(const SoundChannel& playback) const {
    const auto found = std::find(m_voices.begin(), m_voices.end(), &playback);
    return found == m_voices.end() ? NO_VOICE : static_cast<int>(found - m_voices.begin());
}

/// Voices are taken in turn, so that one which was just released can play out.
int Mixer::takeFreeVoice() {
    for (int tried = 0; tried < AudioOutput::VOICES; ++tried) {
        // The search begins after the voice taken last and wraps round, from 31 to 0. A voice just
        // released is therefore tried last.
        m_lastVoice = (m_lastVoice + 1) % AudioOutput::VOICES;
        if (!m_voices[m_lastVoice])
            return m_lastVoice;
    }
    throw Error("No sound channel is free");
}

SoundTransform Mixer::audibleTransform(const SoundChannel& playback) const {
    const SoundTransform own = playback.soundTransform();
    // Volumes multiply and pans add up, so a pan may leave the range of -1 to 1: 0.8 and 0.5 give
    // 1.3. The output has to clamp it.
    return {own.volume * m_master.volume, own.pan + m_master.pan};
}

} // namespace vq
