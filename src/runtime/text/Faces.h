#pragma once

#include "runtime/text/TextFormat.h"

#include <QFont>

namespace vq {

/// How one of the game's typefaces is set. Internal to the runtime.
struct Face {
    std::string_view name;
    const char* family;
    const char* companion; ///< Falls in for the letters that the face lacks before the other scripts' fonts.
    bool bold;
    double slantDegrees;
    double sizeFactor; ///< The font's em as a share of the nominal size.
    double ascent;     ///< The line above the baseline, as a share of the nominal size.
    double descent;
};

const Face& faceOf(Typeface typeface);

/// Makes the built-in fonts known to Qt, once. Any thread may call it.
void installFonts();

/// The unhinted font of a typeface, with its fallbacks.
QFont fontOf(Typeface typeface, int pixelSize, bool bold);

} // namespace vq
