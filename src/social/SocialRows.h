#pragma once

#include "runtime/base/Value.h"

namespace vq {

// Reading the rows of the leaderboards and of the social network's queries.

/// "first_name", a blank and "last_name".
std::string fullNameOf(const Value& row);

/// What each row holds under the key, as text.
std::vector<std::string> columnOf(const std::vector<Value>& rows, std::string_view key);

class TextField;

/// Writes "totalAssets" as money, in the form that fits; "$0" when the row has none.
void showTotalAssets(TextField& field, const Value& row);
/// Writes "money", the experience: "1,200 XP", in the form that fits.
void showExperience(TextField& field, const Value& row);

/// Closes every popup and opens the portfolio of the player in a leaderboard's row.
void showPortfolioOf(const Value& row);

} // namespace vq
