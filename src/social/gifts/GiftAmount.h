#pragma once

#include "data/model/GiftPackageVO.h"

namespace vq {

/// What a package holds, as the player counts it: coins, or whole power plays.
inline std::string giftAmountText(const GiftPackageVO& package) {
    return numberToText(package.type == GiftPackageVO::TYPE_POWER ? package.amount / 100.0 : package.amount);
}

} // namespace vq
