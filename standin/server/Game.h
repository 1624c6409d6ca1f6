#pragma once

#include "standin/server/StandinServer.h"
#include "standin/server/rules/Accounts.h"
#include "standin/server/rules/Database.h"
#include "standin/server/rules/MarketHours.h"
#include "standin/server/rules/Positions.h"
#include "standin/server/rules/Prices.h"
#include "standin/server/rules/Refusal.h"
#include "standin/server/rules/Sessions.h"

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>

namespace vq::standin {

using Json = nlohmann::json;

struct Call;

/// Answers one request type with its "response", or throws a `Refusal`.
using Handler = Json (*)(Call&);

/// Hears of an ordinary position inside the transaction that sells it.
using SaleObserver = std::function<void(Call&, const Position&, int64_t payout)>;

/// What a test has asked for in place of the usual course of things.
struct Arrangements {
    std::optional<std::vector<std::string>> promotions;
    std::optional<std::vector<int>> missions;
    std::optional<int> dailyBonusDay; ///< Below 0 for none.
    std::optional<int64_t> lastSessionValue;
    std::multimap<int, Refusal> refusals; ///< By request type.
};

/// All that the topics share. Everything but the options is guarded by the mutex.
struct Game {
    explicit Game(ServerOptions serverOptions);

    std::string pictureUrl(const std::string& fileName) const { return options.publicUrl + IMAGES_PATH + fileName; }

    ServerOptions options;
    std::mutex mutex;
    Database database;
    Prices prices;
    MarketHours hours;
    Accounts accounts;
    Positions positions;
    Sessions sessions;
    Arrangements arranged;

    std::map<int, Handler> handlers; ///< By request type.
    std::vector<SaleObserver> saleObservers;

    /// For tests: each refusal of work that had been done already, such as a second sale of one position, in words.
    /// A sound client never asks twice.
    std::vector<std::string> repeatedWork;
    /// The accounts and instruments of ordinary positions that were sold and not bought again.
    std::set<std::pair<int, int>> soldPositions;
};

} // namespace vq::standin
