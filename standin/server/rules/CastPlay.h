#pragma once

#include "standin/content/Cast.h"
#include "standin/server/rules/Accounts.h"
#include "standin/server/rules/Position.h"

/// The figures of the invented players. They follow from the seed and the day, and are never stored.
namespace vq::standin {

Account castAccount(const Person& person, uint64_t seed);

/// Long-term positions, new each day.
std::vector<Position> castPositions(const Person& person, const Prices& prices, uint64_t seed, int64_t now);

Record castRecordBetween(const Person& person, uint64_t seed, int64_t from, int64_t until);

} // namespace vq::standin
