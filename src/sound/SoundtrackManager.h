#pragma once

#include "runtime/base/Callback.h"

namespace vq {

class Sound;
class SoundChannel;

/// A channel for one background soundtrack, apart from the named sounds. Dialogs send it to the background while they
/// are open. It is silent until it is given a soundtrack.
class SoundtrackManager : public Object {
public:
    static constexpr double MAX_SOUNDTRACK_FORGROUND_VOLUME = 0.5;
    static constexpr double MAX_SOUNDTRACK_BACKGROUND_VOLUME = 0.05;
    static constexpr double FADE_TIME_IN_SECONDS = 4;

    static SoundtrackManager& instance();

    /// Heard from the next `play`.
    void setSoundtrack(Ref<Sound> soundtrack);
    bool isPlaying() const { return m_isPlaying; }

    /// Fades in, from where the last playback stood.
    void play();
    /// Fades out and stops.
    void pause();
    void goToBackground(const Task& callback = {});
    void goToForground(const Task& callback = {});
    /// The time is that of a swing from 0 to 1. While nothing plays, nothing happens and the callback is not called.
    void slideVolume(double value, double totalTimeInSeconds = 0, const Task& callback = {});

private:
    friend struct Maker;
    SoundtrackManager() = default;

    double volume() const { return m_volume; }
    void setVolume(double volume);
    void goToLevel(double level, const Task& callback);
    void handleFadedOut();

    Ref<Sound> m_soundtrack;
    Ref<SoundChannel> m_channel;
    bool m_isPlaying = false;
    double m_volume = 0;
    double m_targetVolume = MAX_SOUNDTRACK_FORGROUND_VOLUME;
};

} // namespace vq
