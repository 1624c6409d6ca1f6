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

/// Whether a letter can be drawn without Qt's looking through every font of the system for it. Qt draws a script of
/// those that it shapes only with a font's own tables for that script (Syriac, Thaana, N'Ko, Khmer and the scripts of
/// India and Sri Lanka) only in a font that has them, and failing such a font among the listed ones it tries every
/// font of the system, at each new size, which takes a quarter of a second or more. So those letters are drawn only
/// where a listed font has them: Syriac, Devanagari and Khmer. The packaged Thaana font has none.
bool isDrawable(QChar letter);
/// Puts a word joiner, which draws nothing and takes no room, in place of each letter that is not drawable, so that
/// the text keeps its length. Tells whether any was.
bool leaveOutUndrawable(QString& text);

/// The font families of a typeface: its own, then those of the other scripts.
QStringList familiesOf(Typeface typeface);

/// The unhinted font of a typeface, with its fallbacks.
QFont fontOf(Typeface typeface, int pixelSize, bool bold);

} // namespace vq
