#pragma once

#include "runtime/net/HttpMessage.h"

#include <cstdint>
#include <string>

namespace vq::standin {

struct Game;

/// Answers the form of one POST to the gateway with the JSON text of its reply. The whole exchange is one
/// transaction, and a refused request leaves nothing behind, whether it came alone or in a batch.
std::string answerGateway(Game& game, const HttpRequest& request, int64_t now);

} // namespace vq::standin
