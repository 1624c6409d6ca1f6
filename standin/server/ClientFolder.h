#pragma once

#include "standin/server/StandinServer.h"

#include <optional>
#include <string_view>

namespace vq::standin {

/// A file of the client folder. The path begins with the folder's name, such as "google_1_2_3/".
/// Every version and every locale gets the same files.
std::optional<HttpReply> clientFile(const ServerOptions& options, std::string_view path);

} // namespace vq::standin
