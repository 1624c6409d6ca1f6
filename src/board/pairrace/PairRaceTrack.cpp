/*
 * Draws both rivals' lines and moves their planes for one reading of the race. The elapsed time
 * gives the horizontal distance, and the lowest and highest value of both series together give one
 * vertical scale, so the lines can be compared. Each update works from its arguments alone; only
 * the planes' current places carry over, as the start of the next flight.
 */
#include "board/pairrace/PairRaceTrack.h"

#include "board/pairrace/AirPlane.h"
#include "board/pairrace/PairRaceGraph.h"
#include "runtime/base/Numbers.h"
#include "ui/animation/AnimationManager.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Rect GRAPH{12, 180, 570, 120};
constexpr double COURSE_LENGTH = 550;
constexpr double START_LEVEL_LENGTH = 614;
// The highest value is searched from here, so it never falls below this, even when all values do.
constexpr double LEAST_HIGHEST_VALUE = -30000;
constexpr Point BEAR_START{520, 220};
constexpr Point BULL_START{520, 110};
/// Where a plane's origin lies when its line ends on the lowest value.
constexpr double BULL_FLOOR = GRAPH.y + 65;
constexpr double BEAR_FLOOR = GRAPH.y + 50;
constexpr double ONWARD_SECONDS = 1;
constexpr double BACKWARD_SECONDS = 0.5;

double distanceFlown(int interval, int timeLeft) {
    if (interval <= 0)
        return COURSE_LENGTH;
    // With 60 of 300 seconds left, 240 * 550 / 300 gives 440. The clamp keeps the result between 0
    // and the full course when the time left is negative or exceeds the interval.
    return toInt((interval - std::clamp(timeLeft, 0, interval)) * COURSE_LENGTH / interval);
}

void fly(const Ref<AirPlane>& plane, double x, double y) {
    // A plane moves back when the new reading has less time elapsed than the last, and then takes
    // half the time.
    const double seconds = x < plane->x() ? BACKWARD_SECONDS : ONWARD_SECONDS;
    AnimationManager::flyViewTo(plane, x, y, {}, seconds, 0, Ease::Linear);
}

} // namespace

// The members are declared lines first, then planes, and are added to the stage in that order, so
// the planes lie over the lines and the bull over the bear.
PairRaceTrack::PairRaceTrack()
    : m_bullLine(addLine("GreenGraphPatern", 0x00FF00)),
      m_bearLine(addLine("RedGraphPatern", 0xFF0000)),
      m_bearPlane(addPlane(AirPlane::TYPE_BEAR, BEAR_START)),
      m_bullPlane(addPlane(AirPlane::TYPE_BULL, BULL_START)) {
    ignorePointer();
}

PairRaceTrack::~PairRaceTrack() = default;

Ref<PairRaceGraph> PairRaceTrack::addLine(const char* pattern, uint32_t color) {
    const auto line = addChild(make<PairRaceGraph>(GRAPH.width, GRAPH.height, 0, pattern, color));
    line->setPosition(GRAPH.x, GRAPH.y);
    return line;
}

Ref<AirPlane> PairRaceTrack::addPlane(int type, Point place) {
    const auto plane = addChild(make<AirPlane>(type));
    plane->setPosition(place);
    return plane;
}

void PairRaceTrack::update(const Series& bull, const Series& bear, int interval, int timeLeft, StartLevel startLevel) {
    double lowest = std::numeric_limits<double>::max();
    double highest = LEAST_HIGHEST_VALUE;
    for (const Series* series : {&bull, &bear}) {
        for (double value : *series) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }

    const double distance = distanceFlown(interval, timeLeft);
    // A plane needs the last value of its series, which an empty one does not have. If either is
    // empty, both planes stay where they are.
    if (!bull.empty() && !bear.empty()) {
        const double scale = PairRaceGraph::scaleFor(GRAPH.height, lowest, highest);
        // When the last value is also the lowest, the product is 0 and the bull rests on its
        // floor, 180 + 65 = 245. At a distance of 440 its x is 12 + 440 = 452.
        fly(m_bullPlane, GRAPH.x + distance, BULL_FLOOR + (bull.back() - lowest) * scale);
        fly(m_bearPlane, GRAPH.x + distance, BEAR_FLOOR + (bear.back() - lowest) * scale);
    }
    m_bullLine->setGraphWidth(distance);
    m_bearLine->setGraphWidth(distance);
    // Only the bull's line is given a length for the start level; 0 stands for hidden.
    m_bullLine->update(bull, lowest, highest, startLevel == StartLevel::Shown ? START_LEVEL_LENGTH : 0);
    m_bearLine->update(bear, lowest, highest);
}

void PairRaceTrack::setPlanesVisible(bool visible) {
    m_bullPlane->setVisible(visible);
    m_bearPlane->setVisible(visible);
}

} // namespace vq
