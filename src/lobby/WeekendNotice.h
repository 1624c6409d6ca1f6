#pragma once

namespace vq {

/// The tooltip of every weekend badge.
inline constexpr const char* WEEKEND_NOTICE = "The trading markets of the world are closed for the weekend. We are "
                                              "currently running the game based on recorded data.";

} // namespace vq
