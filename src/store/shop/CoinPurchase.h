#pragma once

#include "runtime/base/Callback.h"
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

} // namespace CoinPurchase

} // namespace vq
