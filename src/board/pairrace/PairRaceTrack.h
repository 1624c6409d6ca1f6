#pragma once

#include "runtime/display/Sprite.h"

#include <vector>

namespace vq {

class AirPlane;
class PairRaceGraph;

/// The two lines of a race on one scale, each led by its plane: the bull for the player's pick, the bear for the rival.
class PairRaceTrack : public Sprite {
public:
    using Series = std::vector<double>;
    enum class StartLevel { Hidden, Shown };

    PairRaceTrack();
    ~PairRaceTrack() override;

    /// The lines end where the elapsed share of the race puts the planes; a race without a duration is at its end.
    void update(const Series& bull, const Series& bear, int interval, int timeLeft, StartLevel startLevel);
    void setPlanesVisible(bool visible);

    AirPlane& bullPlane() const { return *m_bullPlane; }
    AirPlane& bearPlane() const { return *m_bearPlane; }

private:
    Ref<PairRaceGraph> addLine(const char* pattern, uint32_t color);
    Ref<AirPlane> addPlane(int type, Point place);

    Ref<PairRaceGraph> m_bullLine;
    Ref<PairRaceGraph> m_bearLine;
    Ref<AirPlane> m_bearPlane;
    Ref<AirPlane> m_bullPlane;
};

} // namespace vq
