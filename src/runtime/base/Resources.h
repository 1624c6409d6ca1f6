#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files built into the program, by their path in the project ("assets/art/…", "standin/content/…"); typefaces
/// are under "fonts/" and sounds under "sound/". Safe on any thread.
namespace vq {

std::optional<std::string_view> findResource(std::string_view path);
/// Throws an `Error` when there is none.
std::string_view resource(std::string_view path);
/// In alphabetical order.
std::vector<std::string> resourcePaths(std::string_view prefix);

} // namespace vq
