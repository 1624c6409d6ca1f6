#include "runtime/text/Faces.h"

#include "runtime/base/Resources.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <mutex>

namespace vq {

namespace {

// In the order of Typeface. A companion draws the Cyrillic and Greek letters that a face lacks in a stroke of the same
// weight: Manrope Bold's stems are as thick as Quicksand Bold's and a little thicker than Bebas Neue's, where those of
// the last resort are half as thick again.
constexpr std::array<Face, 4> FACES = {{
    {"font_Badaboom", "Bebas Neue", "Manrope", true, 8, 1.0, 0.88, 0.17},
    {"font_VAG", "Quicksand", "Manrope", true, 0, 0.93, 0.92, 0.25},
    {"font_arial", "Liberation Sans", nullptr, false, 0, 1.0, 0.92, 0.23},
    {"font_Laconic", "Liberation Sans", nullptr, true, 0, 1.0, 0.92, 0.23},
}};

// The other scripts that players write their names in, from Debian's font packages (tools/packages.txt). They are
// found among the system's fonts when the program runs rather than built in, since the Chinese, Japanese and Korean
// face alone is 20 MB. One that is missing is passed over, and after the list Qt's own fallback tries the system's
// other fonts, headless too. Where a family has a bold weight, it follows the face's. The built-in last resort stands
// before the Chinese face, so that symbols keep its look rather than the wide one of the Chinese face.
constexpr std::array SCRIPT_FAMILIES = {
    "Noto Sans",        "Noto Sans Arabic", "Noto Sans Hebrew", "Noto Sans Devanagari", "Noto Sans Thai",
    "Noto Sans Thaana", "Noto Sans Syriac", "Noto Sans Khmer",  "DejaVu Sans",          "Noto Sans CJK SC",
};

QStringList familiesOf(const Face& face) {
    QStringList families{face.family};
    if (face.companion)
        families.append(face.companion);
    for (const char* family : SCRIPT_FAMILIES)
        families.append(family);
    return families;
}

} // namespace

bool isDrawable(QChar letter) {
    if (letter.unicode() < 0x0700)
        return true;
    switch (letter.script()) {
    case QChar::Script_Thaana:
    case QChar::Script_Bengali:
    case QChar::Script_Gurmukhi:
    case QChar::Script_Gujarati:
    case QChar::Script_Oriya:
    case QChar::Script_Tamil:
    case QChar::Script_Telugu:
    case QChar::Script_Kannada:
    case QChar::Script_Malayalam:
    case QChar::Script_Sinhala:
    case QChar::Script_Nko:
        return false;
    default:
        return true;
    }
}

bool leaveOutUndrawable(QString& text) {
    bool changed = false;
    for (QChar& letter : text) {
        if (!isDrawable(letter)) {
            letter = QChar(0x2060);
            changed = true;
        }
    }
    return changed;
}

std::optional<Typeface> typefaceNamed(std::string_view name) {
    for (size_t index = 0; index < FACES.size(); ++index) {
        if (FACES[index].name == name)
            return Typeface(index);
    }
    return std::nullopt;
}

const Face& faceOf(Typeface typeface) {
    return FACES.at(size_t(typeface));
}

void installFonts() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const auto& path : resourcePaths("fonts/")) {
            const std::string_view file = resource(path);
            QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(file.data(), qsizetype(file.size())));
        }
    });
}

QStringList familiesOf(Typeface typeface) {
    return familiesOf(faceOf(typeface));
}

QFont fontOf(Typeface typeface, int pixelSize, bool bold) {
    installFonts();
    const Face& face = faceOf(typeface);
    QFont font(familiesOf(face));
    font.setPixelSize(pixelSize);
    font.setBold(bold || face.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace vq
