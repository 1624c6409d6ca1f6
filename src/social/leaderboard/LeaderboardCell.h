#pragma once

#include "runtime/base/Value.h"
#include "ui/views/BaseView.h"

namespace vq {

class Logo;

/// A row of the leaderboard's list. A click opens the player's portfolio.
class LeaderboardCell : public BaseView {
public:
    static constexpr double WIDTH = 495;
    static constexpr double HEIGHT = 40;

    LeaderboardCell();

    /// The position counts from the first row below the podium.
    void showEntry(const Value& entry, int position);

private:
    void loadImage();
    void setHovered(bool hovered);

    Ref<Sprite> m_clip;
    Ref<Logo> m_picture;
    double m_buttonX;
    Value m_entry;
};

} // namespace vq
