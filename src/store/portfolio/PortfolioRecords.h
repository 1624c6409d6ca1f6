#pragma once

#include "runtime/base/Value.h"

#include <string>
#include <vector>

namespace vq {

// A portfolio record is one open position: the trade object's "id" and "categoryId", and "gameType", "investment",
// "leverage", "buyTypeId", "value", "change", "profit" and "state".

/// The ordinary positions of a portfolio reply, each given the "name" and "logo" of its trade object.
std::vector<Value> portfolioRecordsOf(const Value& reply);

/// Coins as the portfolio writes them: "-$1,500".
std::string moneyText(double coins);

} // namespace vq
