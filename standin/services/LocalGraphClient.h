#pragma once

#include "runtime/device/GraphClient.h"

namespace vq::standin {

/// Answers the game's three queries, about the player, a user and the player's friends, from the invented cast.
class LocalGraphClient : public GraphClient {
public:
    void fqlQuery(const std::string& query, const GraphHandler& handler) override;
    void fqlMultiQuery(const std::vector<std::string>& queries, const GraphHandler& handler) override;

private:
    /// A null result stands for a query that was not understood.
    void finish(const GraphHandler& handler, const Value& result);
};

} // namespace vq::standin
