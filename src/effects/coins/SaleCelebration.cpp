/*
 * Maps a sale's result to one of two sounds and to the event that names the trade object and the
 * kind of celebration.
 */
#include "effects/coins/SaleCelebration.h"

#include "core/events/AppEventDispatcher.h"
#include "sound/SoundAssets.h"

namespace vq {

namespace {

// Indexed by the enum's value, so the order must match SaleCelebration.
constexpr const char* NAMES[] = {"coins", "stars", "gain", "loss"};

} // namespace

void celebrateSale(int tradeObjectId, SaleCelebration celebration) {
    playSaleSound(celebration);
    AppEventDispatcher::dispatchEvent(
        EventWithData(AppEventDispatcher::RESULT_CELEBRATED,
                      Value::record({{"id", tradeObjectId}, {"kind", NAMES[static_cast<int>(celebration)]}})));
}

void playSaleSound(SaleCelebration celebration) {
    // Coins, Stars and Gain share the same sound.
    SoundAssets::play(celebration == SaleCelebration::Loss ? SoundAssets::SELL_LOSE : SoundAssets::SELL_GAIN);
}

} // namespace vq
