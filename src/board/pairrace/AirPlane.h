#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class MovieClip;

/// The plane at the head of a race line. It dives, flies level or climbs.
class AirPlane : public Sprite {
public:
    static constexpr int TYPE_BULL = 1;
    static constexpr int TYPE_BEAR = 2;

    static constexpr int STATE_DOWN = 0;
    static constexpr int STATE_NORMAL = 1;
    static constexpr int STATE_UP = 2;

    explicit AirPlane(int type = TYPE_BULL);
    ~AirPlane() override;

    /// The plane shrinks, and comes back in the new pose.
    void setState(int state);

private:
    void showPose();

    Ref<MovieClip> m_clip;
    int m_state = STATE_NORMAL;
};

} // namespace vq
