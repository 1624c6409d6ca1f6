#pragma once

#include "runtime/audio/SoundTransform.h"

namespace vq {

class SoundChannel;

/// Where the mixer's playbacks become audible. A voice is a number below `VOICES`.
class AudioOutput {
public:
    static constexpr int VOICES = 32;

    virtual ~AudioOutput() = default;

    /// Replaces whatever the voice still plays.
    virtual void start(int voice, const SoundChannel& playback, SoundTransform transform) = 0;
    virtual void setTransform(int voice, SoundTransform transform) = 0;
    virtual void stop(int voice) = 0;
};

/// Sends the game's sound to the sound card. Without one it logs a line and gives false, and the game plays silently.
bool openAudioOutput();

} // namespace vq
