#pragma once

#include "runtime/base/Callback.h"

#include <string>

namespace vq {

/// A post to the player's feed, and what the game server is told once the social network confirms it.
struct Share {
    std::string codeName = {}; ///< For the analytics services.
    std::string picture = {};  ///< A file of the asset server.
    std::string name = {};
    std::string caption = {};
    std::string description = {};
    int contextType = -1;
    int contextId = -1;
};

/// Opens the feed dialog, with the game's page as the link. The report does not need the caller to live on.
void postShare(const Share& share, const ErrorCallback& error = {});

/// Shares the current player's own total, whoever's portfolio is on show.
void sharePortfolio(const std::string& codeName, int contextType, int contextId = -1);

} // namespace vq
