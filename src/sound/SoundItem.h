#pragma once

#include "runtime/base/Timer.h"
#include "sound/SoundControl.h"

#include <map>

namespace vq {

class Sound;
class SoundChannel;

/// One sound and its newest playback. Playing it again lets the older playback run to its end, out of reach.
class SoundItem : public SoundControl {
public:
    explicit SoundItem(Ref<Sound> sound = nullptr);

    /// Counts as playing at once, but never starts inside the call.
    SoundItem& play(int loops = 0, int delaySeconds = 0) override;
    SoundItem& pause() override;
    SoundItem& stop() override;
    /// Drops a start that is still pending.
    SoundItem& cancel();

    /// Replaces the sound by one that is loaded from an address.
    SoundItem& load(std::string_view url);
    const std::string& url() const { return m_url; }
    SoundItem& onLoad(const Listener& callback);
    SoundItem& onID3(const Listener& callback);
    SoundItem& onIOError(const Listener& callback);
    SoundItem& onOpen(const Listener& callback);
    SoundItem& onProgress(const Listener& callback);
    SoundItem& onSampleData(const Listener& callback);

    /// In milliseconds, like the position.
    double length() const;
    double position() const;
    /// Plays on from there, once.
    void setPosition(double position);
    /// From 0 to 1.
    double positionPercent() const;
    void setPositionPercent(double share);

    double volume() const override { return m_volume; }
    void setVolume(double volume) override;
    double pan() const override;
    void setPan(double pan) override;

    void dispose() override;

private:
    void startPlayback();
    void stopPlayback();
    void releaseSound();
    SoundItem& keepLoadingCallback(const char* notice, const Listener& callback);
    void handleLoadingNotice(Event& notice);
    void handleSoundComplete(Event& notice);

    Ref<Sound> m_sound;
    Ref<SoundChannel> m_channel;
    int m_loops = 0;
    Timer m_timeout;
    double m_lastPosition = 0;
    double m_volume = 1;
    std::string m_url;
    std::map<std::string, Listener> m_loadingCallbacks;
};

} // namespace vq
