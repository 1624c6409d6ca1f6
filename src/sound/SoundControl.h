#pragma once

#include "runtime/base/Event.h"
#include "sound/list/IDisposable.h"

namespace vq {

/// What a sound, a group of sounds and the master mixer share: play, pause, stop and mute, with one callback for each
/// step. A later callback replaces an earlier one.
class SoundControl : public Object, public IDisposable {
public:
    bool isPlaying = false;

    /// A loop count of -1 is endless.
    virtual SoundControl& play(int loops = 0, int delaySeconds = 0);
    virtual SoundControl& pause();
    virtual SoundControl& stop();
    SoundControl& mute();
    /// Back to the volume that `mute` saved, or to 1.
    SoundControl& unmute();
    SoundControl& toggleMute();
    SoundControl& togglePlay();

    SoundControl& onPlay(const Task& callback) { return keep(m_controlCallbacks.play, callback); }
    SoundControl& onPause(const Task& callback) { return keep(m_controlCallbacks.pause, callback); }
    SoundControl& onStop(const Task& callback) { return keep(m_controlCallbacks.stop, callback); }
    SoundControl& onCancel(const Task& callback) { return keep(m_controlCallbacks.cancel, callback); }
    SoundControl& onMute(const Task& callback) { return keep(m_controlCallbacks.mute, callback); }
    SoundControl& onUnMute(const Task& callback) { return keep(m_controlCallbacks.unmute, callback); }
    SoundControl& onComplete(const Listener& callback) { return keep(m_controlCallbacks.soundComplete, callback); }
    SoundControl& onError(const ErrorCallback& callback) { return keep(m_controlCallbacks.error, callback); }

    virtual double volume() const { return 0; }
    virtual void setVolume(double) {}
    virtual double pan() const { return 0; }
    virtual void setPan(double) {}

    void dispose() override;

protected:
    struct ControlCallbacks {
        Task play, pause, stop, cancel, mute, unmute;
        Listener soundComplete;
        ErrorCallback error;
    };

    ControlCallbacks m_controlCallbacks;

private:
    template <class T>
    SoundControl& keep(T& slot, const T& callback) {
        slot = callback;
        return *this;
    }

    double m_originalVolume = 0;
};

} // namespace vq
