#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// A coin or a star with an amount beneath it.
class MissionRewardIcon : public Sprite {
public:
    static constexpr int SKIN_TYPE_XP = 0;
    static constexpr int SKIN_TYPE_COINS = 1;

    explicit MissionRewardIcon(int type = SKIN_TYPE_XP, int amount = 0);
};

/// A caption, the coins and the experience in a row. Each is left out when it is empty or 0.
class MissionRewardsView : public Sprite {
public:
    explicit MissionRewardsView(const std::string& title = "", double coins = 0, double xp = 0);

    /// Replaces all three. Fractions are cut.
    void init(const std::string& title = "", double coins = 0, double xp = 0);

    int coins() const { return m_coins; }
    int xp() const { return m_xp; }

private:
    void addReward(int type, int amount);

    int m_coins = 0;
    int m_xp = 0;
};

} // namespace vq
