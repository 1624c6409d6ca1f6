#pragma once

namespace vq {

/// A share of the bid as a whole percentage, cut rather than rounded: 0.199 is 19, and 1 - 0.8 is 20.
int wholePercent(double share);

/// Halfway between two bids, in whole coins; a half goes up.
double middleBid(double minBid, double maxBid);

} // namespace vq
