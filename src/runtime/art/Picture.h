#pragma once

#include <string>
#include <string_view>

namespace vq {

/// Renders an SVG file, which may use the shared art pieces, into the bytes of a PNG file of `density` pixels to the
/// design pixel, with that density written in it. Touches no game object, so any thread may call it; a
/// picture with text needs a QGuiApplication.
/// Throws std::runtime_error for a text that is no picture.
std::string renderPicturePng(std::string_view svgText, double density);

} // namespace vq
