#pragma once

/// Where the player's sound choices are kept between runs: a `LocalStore` and its two flags.
namespace vq::SoundOptions {

inline constexpr const char* STORE = "velquist_options";
inline constexpr const char* MUSIC_KEY = "globalVolume";
inline constexpr const char* EFFECTS_KEY = "fxVolume";

} // namespace vq::SoundOptions
