#pragma once

#include "runtime/base/Value.h"

namespace vq {

// Reading the rows of the leaderboards and of the social network's queries.

/// "first_name", a blank and "last_name".
std::string fullNameOf(const Value& row);

/// What each row holds under the key, as text.
std::vector<std::string> columnOf(const std::vector<Value>& rows, std::string_view key);

/// "totalAssets" as money; "$0" when the row has none.
std::string totalAssetsText(const Value& row);

/// Closes every popup and opens the portfolio of the player in a leaderboard's row.
void showPortfolioOf(const Value& row);

} // namespace vq
