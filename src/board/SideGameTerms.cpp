#include "board/SideGameTerms.h"

#include "runtime/base/Numbers.h"

namespace vq {

int wholePercent(double share) {
    // Six decimals wash out the product's error, which would turn 20 into 19.
    constexpr double MILLIONTHS = 1e6;
    return toInt(roundHalfUp(share * 100 * MILLIONTHS) / MILLIONTHS);
}

double middleBid(double minBid, double maxBid) {
    return roundHalfUp((minBid + maxBid) / 2);
}

} // namespace vq
