#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vq::standin {

struct Game;

/// Answers the form of one POST to the gateway with the JSON text of its reply. The whole exchange is one
/// transaction, and a refused request leaves nothing behind, whether it came alone or in a batch.
std::string answerGateway(Game& game, std::string_view form, int64_t now);

/// The decoded value of a field of a form-encoded body; "" when it is missing.
std::string formField(std::string_view form, std::string_view name);

} // namespace vq::standin
