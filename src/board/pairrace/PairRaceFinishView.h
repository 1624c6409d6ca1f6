#pragma once

#include "board/pairrace/PairRaceStakeView.h"

#include <optional>

namespace vq {

/// The panel of a finished race: the outcome, played as a little show over the graph, and the Replay and Next buttons.
class PairRaceFinishView final : public PairRaceStakeView {
public:
    /// The Replay button. Both events bubble.
    static constexpr const char* EVENT_FINISH = "eventFinish";
    static constexpr const char* EVENT_NEXT = "eventNext";

    PairRaceFinishView();

    void setBidValue(double bid) override;
    /// The percentage of the bid that was won or lost.
    void setWinLost(int percent);
    void setButtonsEnabled(bool enabled);

private:
    /// A piece of the show, and the place where the art has it.
    struct Prop {
        Ref<DisplayObject> view;
        Point place;
    };

    void showVerdict() override;
    void showFigures();

    void playEntry();
    void hideProps();
    void playShow();
    void flyAirplane(Point from, Point to);
    void raiseFlag();
    void pulse(const Ref<DisplayObject>& text, double scale);

    std::vector<Prop> m_props;
    double m_bid = 0;
    std::optional<int> m_percent;
};

} // namespace vq
