#pragma once

#include <string>
#include <vector>

namespace vq {

/// What is wrong with an art file, one line for each fault: SVG that the renderer would silently ignore, unknown ids
/// and symbols, names and ids that occur twice, parts that show on no frame.
std::vector<std::string> findArtFaults(std::string_view svgText);

} // namespace vq
