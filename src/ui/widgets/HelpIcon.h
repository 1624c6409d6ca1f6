#pragma once

#include "runtime/display/Sprite.h"

#include <string>

namespace vq {

/// The small question mark, with the hand cursor and a hover tooltip.
Ref<Sprite> makeHelpIcon(std::string tooltip);

} // namespace vq
