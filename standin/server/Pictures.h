#pragma once

#include "standin/server/StandinServer.h"

#include <optional>
#include <string_view>

namespace vq::standin {

/// The image server: "<name>.png" is standin/content/images/<name>.svg, drawn at first use.
std::optional<HttpReply> picture(std::string_view fileName);

} // namespace vq::standin
