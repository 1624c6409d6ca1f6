#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Error.h"
#include "runtime/base/Value.h"

namespace vq {

class Stage;

/// Buying a coin pack for real money. The device's store may answer long after the popup has gone, so nothing here
/// depends on it.
namespace CoinPurchase {

/// Leaves full screen, so that the store's dialog can be seen, and orders the pack. A receipt in the store's reply is
/// sent to the game server before `success` runs.
void order(const Value& pack, const Stage* stage, const Callback& success, const ErrorCallback& error = {});

void reportBought(double price);

/// What to tell the player when the game server would not list the packs: its own reason where it gives one. A
/// refusal of the device's store is the store's to show.
std::string refusalText(const Error& error);

} // namespace CoinPurchase

} // namespace vq
