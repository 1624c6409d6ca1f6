#pragma once

#include "board/pairrace/PairRaceStakeView.h"

namespace vq {

/// The panel of a running race: the countdown, and what the race would pay or cost if it ended now.
class PairRaceIngameView final : public PairRaceStakeView {
public:
    PairRaceIngameView();
    ~PairRaceIngameView() override;

    /// The seconds left.
    void setTime(int seconds);

private:
    void showVerdict() override;
    void handleFaded();
    void playEntry();

    Ref<MovieClip> m_timer;
};

} // namespace vq
