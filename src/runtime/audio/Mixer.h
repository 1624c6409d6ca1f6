#pragma once

#include "runtime/audio/AudioOutput.h"
#include "runtime/base/Object.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace vq {

class Sound;

/// All that is playing, under one master volume and pan. Without an output the playbacks run on silently.
class Mixer {
public:
    static Mixer& shared();

    /// Throws an `Error` when every voice is busy.
    Ref<SoundChannel> play(Sound& sound, double position, int repeats, SoundTransform transform);
    void stopAll();

    SoundTransform soundTransform() const { return m_master; }
    void setSoundTransform(SoundTransform master);

    std::vector<Ref<SoundChannel>> playbacks() const;
    /// The names of the clips that were started last, oldest first.
    const std::vector<std::string>& history() const { return m_history; }
    /// False in a program that was built without its sounds.
    static bool areSoundsAccessible();

    void setOutput(std::unique_ptr<AudioOutput> output) { m_output = std::move(output); }

private:
    friend class SoundChannel;

    static constexpr int NO_VOICE = -1;

    void applyTransform(const SoundChannel& playback);
    void silence(const SoundChannel& playback);
    /// Frees the voice, but lets the output, which lags a little, play out.
    void release(const SoundChannel& playback);

    int voiceOf(const SoundChannel& playback) const;
    int takeFreeVoice();
    SoundTransform audibleTransform(const SoundChannel& playback) const;

    std::array<Ref<SoundChannel>, AudioOutput::VOICES> m_voices;
    int m_lastVoice = 0;
    SoundTransform m_master;
    std::vector<std::string> m_history;
    std::unique_ptr<AudioOutput> m_output;
};

} // namespace vq
