#pragma once

#include "sound/SoundControl.h"

namespace vq {

/// The control of the master mixer, which scales every sound.
class SoundGlobal : public SoundControl {
public:
    SoundGlobal& stop() override;

    double volume() const override;
    void setVolume(double volume) override;
    double pan() const override;
    void setPan(double pan) override;
};

} // namespace vq
