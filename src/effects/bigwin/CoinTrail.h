#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class CoinTrailParticle;

/// A fountain of coins. It spouts from its creation.
class CoinTrail : public Sprite {
public:
    struct Options {
        double angleStart = -65;
        double angleRandom = -7;
        /// A coin may drop every so many frames, at most.
        int treshold = 1;
        double xStart = 0;
        double yStart = 620;
        int coinsMax = 80;
    };

    explicit CoinTrail(const Options& options);

    void DropCoin();
    /// No more coins; those in flight finish their arcs.
    void finish() { m_maxCoins = 0; }
    void restart();

private:
    void update();
    void dropCoinByChance();
    int randomPause() const;

    Options m_options;
    int m_treshold;
    int m_maxCoins = 0;
    std::vector<Ref<CoinTrailParticle>> m_coins;
};

} // namespace vq
