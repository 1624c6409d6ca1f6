#pragma once

namespace vq {

/// What a sale's result shows: coins (and stars) flying for a gain, stars alone for a loss's experience, the gain's
/// sound alone where nothing flies, and the loss's sound.
enum class SaleCelebration { Coins, Stars, Gain, Loss };

/// Plays the result's sound and sends `AppEventDispatcher::RESULT_CELEBRATED` with the trade object. Every celebration
/// of a sale or a side game's collection goes through here, so that each can be held to the one sale it is for.
void celebrateSale(int tradeObjectId, SaleCelebration celebration);

/// Only the result's sound, for a control that answers a tap with it whether or not a sale went out.
void playSaleSound(SaleCelebration celebration);

} // namespace vq
