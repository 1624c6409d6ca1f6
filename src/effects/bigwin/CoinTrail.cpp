/*
 * Drops coins by chance and steps them all from one frame listener. restart() sets the cap and
 * attaches that listener, and update() tries a drop, moves the coins and lets go of faded ones.
 * Once finish() has zeroed the cap, the listener detaches after the last coin.
 */
#include "effects/bigwin/CoinTrail.h"

#include "effects/bigwin/CoinTrailParticle.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Numbers.h"

namespace vq {
namespace {

constexpr double DROP_CHANCE = 0.4;

} // namespace

CoinTrail::CoinTrail(const Options& options) : m_options(options), m_treshold(randomPause()) {
    setPosition(options.xStart, options.yStart);
    restart();
}

void CoinTrail::restart() {
    m_maxCoins = m_options.coinsMax;
    addEventListener(Event::ENTER_FRAME, {this, &CoinTrail::update});
}

void CoinTrail::DropCoin() {
    const auto coin = make<CoinTrailParticle>(CoinTrailParticle::Options{
        .countdown = 8,
        .angle = m_options.angleStart + roundHalfUp(randomFraction() * m_options.angleRandom),
        .speed = 58,
        .speedDecay = 0.95,
        .fadeOutSpeed = 0.1,
        .fadeInSpeed = 0.2,
        .scale = 7,
        .scaleSpeed = 0.25,
        .rotate = -randomBetween(0, 90),
        .rotateSpeed = 10 - randomBetween(0, 10),
    });
    // Index 0 puts a new coin behind the older ones.
    addChildAt(coin, 0);
    m_coins.push_back(coin);
}

void CoinTrail::update() {
    dropCoinByChance();
    for (const auto& coin : m_coins) {
        coin->update();
        if (coin->alpha() <= 0)
            coin->remove();
    }
    std::erase_if(m_coins, [](const auto& coin) { return !coin->parent(); });
    // An empty list is not enough: a fountain that has yet to drop its first coin is empty too.
    if (m_maxCoins <= 0 && m_coins.empty())
        removeEventListener(Event::ENTER_FRAME, {this, &CoinTrail::update});
}

void CoinTrail::dropCoinByChance() {
    // The cap counts coins in flight, so a faded coin makes room for another.
    if (m_treshold == 0 && std::ssize(m_coins) < m_maxCoins && randomFraction() < DROP_CHANCE)
        DropCoin();
    // A pause of 2 skips two frames, tries a drop on the third, then draws a new pause.
    if (--m_treshold < 0)
        m_treshold = randomPause();
}

int CoinTrail::randomPause() const {
    return toInt(randomFraction() * m_options.treshold);
}

} // namespace vq
