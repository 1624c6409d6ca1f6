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

/// Whether a letter can be drawn in one of the listed fonts of the game's faces. Only those fonts draw letters: for
/// any other letter Qt would look through the fonts of the system, at each new size, which takes milliseconds for
/// each script, and for a script that it shapes only with a font's own tables for it (Syriac, Thaana, N'Ko, Khmer
/// and the scripts of India and Sri Lanka) and finds no such font a quarter of a second or more. Of those the listed
/// fonts shape all but Thaana, whose packaged font has no such tables.
bool isDrawable(char32_t letter);
/// Puts a word joiner, which draws nothing and takes no room, in place of each letter that is not drawable, so that
/// the text keeps its length. Tells whether any was.
bool leaveOutUndrawable(QString& text);

/// How many of a font's families Qt tries and refuses, at each new size, for the letters of a script before the one
/// that shapes them: for a script that it shapes only with a font's own tables for it, each listed before that script's
/// own.
qsizetype familiesRefused(const QFont& font, QChar::Script script);

/// The font families of a typeface: its own, then those of the other scripts.
QStringList familiesOf(Typeface typeface);

/// The unhinted font of a typeface, with its fallbacks.
QFont fontOf(Typeface typeface, int pixelSize, bool bold);

} // namespace vq
