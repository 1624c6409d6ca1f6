#pragma once

#include "standin/server/Call.h"

/// The steps that trades and side games share.
namespace vq::standin {

/// The argument "investment" without its fraction. Refuses a bid outside the limits of the caller's level.
int64_t readBid(const Call& call);

/// The argument "buyTypeCode".
Direction readDirection(const Call& call);

/// Takes the bid from the caller's coins and gives the experience for it.
void chargeBid(Call& call, int64_t bid);

/// Closes the position, credits its value and gives the experience for it. Answers the coins paid.
int64_t payOut(Call& call, const Position& position);

} // namespace vq::standin
