#pragma once

#include "runtime/audio/SoundTransform.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Timer.h"

namespace vq {

class Sound;

/// One playback, made by `Sound::play`. Its position and its end follow the loop's clock, so it behaves alike with and
/// without a sound card. The mixer holds it while it plays.
class SoundChannel : public EventDispatcher {
public:
    /// Sent when it has played to its end, but not when it is stopped.
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(Sound& sound, double position, int repeats, SoundTransform transform);

    const Sound& sound() const { return *m_sound; }
    bool isPlaying() const { return m_pass.running(); }
    /// Milliseconds into the clip; after a stop, where it stood.
    double position() const;
    int repeatsLeft() const { return m_repeatsLeft; }

    SoundTransform soundTransform() const { return m_transform; }
    void setSoundTransform(SoundTransform transform);
    void stop();

private:
    void beginPass(double position);
    void handlePassEnded();

    Ref<Sound> m_sound;
    int m_repeatsLeft;
    SoundTransform m_transform;
    Timer m_pass;
    double m_passBeganAt = 0;
    double m_position = 0; ///< Where the pass began, or where the playback ended.
};

} // namespace vq
