#pragma once

namespace vq {

/// The size of the main view, in which every screen is laid out.
inline constexpr double DESIGN_WIDTH = 760;
inline constexpr double DESIGN_HEIGHT = 625;

} // namespace vq
