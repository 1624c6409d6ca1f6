#pragma once

#include "runtime/art/ArtNode.h"

namespace vq {

class SvgFile;

/// Splits an art file into its live parts and the stills between them, by the rules of docs/ART.md. The file must
/// outlive the result. Throws std::runtime_error for an attribute that it cannot read. Internal to the runtime.
ArtNode readArt(const SvgFile& file);

} // namespace vq
