#pragma once

#include "runtime/art/ArtNode.h"

namespace vq {

/// A symbol's art, read at its first use and kept for the life of the process. Throws an Error for an unknown name or
/// a file that cannot be read. Internal to the runtime.
const ArtNode& symbolArt(std::string_view name);

/// The same as a clip: a button symbol is wrapped in one.
const ArtNode& symbolClipArt(std::string_view name);

/// The files of assets/art/ that are symbols, which is all but the shared pieces.
std::vector<std::string> symbolPaths();
std::string symbolNameOf(std::string_view path);

} // namespace vq
