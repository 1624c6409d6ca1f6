#include "runtime/text/Faces.h"

#include "runtime/base/Resources.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bitset>
#include <mutex>
#include <unordered_map>
#include <vector>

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
// before the Chinese face, so that symbols keep its look rather than the wide one of the Chinese face. For a script
// that it shapes only with a font's own tables for it, Qt tries and refuses each family listed before the script's
// own at every new size, so the families of the scripts of India and Sri Lanka and of N'Ko stand after those that
// came first, Khmer's among them, and add nothing to their cost.
constexpr std::array SCRIPT_FAMILIES = {
    "Noto Sans",           "Noto Sans Arabic",  "Noto Sans Hebrew", "Noto Sans Devanagari", "Noto Sans Thai",
    "Noto Sans Thaana",    "Noto Sans Syriac",  "Noto Sans Khmer",  "Noto Sans Bengali",    "Noto Sans Gurmukhi",
    "Noto Sans Gujarati",  "Noto Sans Oriya",   "Noto Sans Tamil",  "Noto Sans Telugu",     "Noto Sans Kannada",
    "Noto Sans Malayalam", "Noto Sans Sinhala", "Noto Sans NKo",    "Noto Sans Ethiopic",   "DejaVu Sans",
    "Noto Sans CJK SC",
};

/// The scripts that Qt shapes only in a font with tables of its own for them, and the listed family that has them.
constexpr std::array<std::pair<QChar::Script, const char*>, 13> SHAPING_FAMILIES = {{
    {QChar::Script_Syriac, "Noto Sans Syriac"},
    {QChar::Script_Devanagari, "Noto Sans Devanagari"},
    {QChar::Script_Bengali, "Noto Sans Bengali"},
    {QChar::Script_Gurmukhi, "Noto Sans Gurmukhi"},
    {QChar::Script_Gujarati, "Noto Sans Gujarati"},
    {QChar::Script_Oriya, "Noto Sans Oriya"},
    {QChar::Script_Tamil, "Noto Sans Tamil"},
    {QChar::Script_Telugu, "Noto Sans Telugu"},
    {QChar::Script_Kannada, "Noto Sans Kannada"},
    {QChar::Script_Malayalam, "Noto Sans Malayalam"},
    {QChar::Script_Sinhala, "Noto Sans Sinhala"},
    {QChar::Script_Khmer, "Noto Sans Khmer"},
    {QChar::Script_Nko, "Noto Sans NKo"},
}};

QStringList familiesOf(const Face& face) {
    QStringList families{face.family};
    if (face.companion)
        families.append(face.companion);
    for (const char* family : SCRIPT_FAMILIES)
        families.append(family);
    return families;
}

} // namespace

namespace {

/// Scripts that Qt shapes only in a font with tables of its own for them, which no listed font has: the packaged Thaana
/// font has the letters but no such tables, so Qt refuses it and would look through the system's fonts.
bool isUnshaped(QChar::Script script) {
    return script == QChar::Script_Thaana;
}

/// Which letters the listed fonts draw, found for each block of 256 letters as a text first meets it. Any thread may
/// ask.
class Coverage {
public:
    bool isDrawable(char32_t letter) {
        const std::lock_guard lock(m_mutex);
        if (!m_isLoaded)
            load();
        const auto [block, isNew] = m_blocks.try_emplace(letter >> 8);
        if (isNew) {
            for (char32_t each = 0; each < 256; ++each)
                block->second[each] = isDrawnByAFont((letter & ~char32_t{0xFF}) | each);
        }
        return block->second[letter & 0xFF];
    }

private:
    void load() {
        m_isLoaded = true;
        installFonts();
        QStringList families;
        for (const Face& face : FACES) {
            for (const QString& family : familiesOf(face)) {
                if (!families.contains(family))
                    families.append(family);
            }
        }
        // A family that is missing stands for another font, whose letters do not count.
        for (const QString& family : families) {
            QFont font(family);
            font.setStyleStrategy(QFont::NoFontMerging);
            const QRawFont raw = QRawFont::fromFont(font);
            if (raw.isValid() && raw.familyName() == family)
                m_fonts.push_back(raw);
        }
    }

    bool isDrawnByAFont(char32_t letter) const {
        if (isUnshaped(QChar::script(letter)))
            return false;
        return std::ranges::any_of(m_fonts, [letter](const QRawFont& font) { return font.supportsCharacter(letter); });
    }

    std::mutex m_mutex;
    bool m_isLoaded = false;
    std::vector<QRawFont> m_fonts;
    std::unordered_map<char32_t, std::bitset<256>> m_blocks;
};

/// Never freed, since its fonts may not outlive the application.
Coverage& coverage() {
    static auto* const known = new Coverage;
    return *known;
}

} // namespace

bool isDrawable(char32_t letter) {
    // Spaces, line breaks, joiners and the marks that steer a text's direction draw nothing, and ask for no font.
    if (letter < 0x80 || (letter >= 0x2000 && letter <= 0x206F) || letter == 0xFEFF)
        return true;
    return coverage().isDrawable(letter);
}

bool leaveOutUndrawable(QString& text) {
    bool changed = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const bool isPair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const char32_t letter = isPair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        if (!isDrawable(letter)) {
            text[at] = QChar(0x2060);
            if (isPair)
                text[at + 1] = QChar(0x2060);
            changed = true;
        }
        at += isPair;
    }
    return changed;
}

qsizetype familiesRefused(const QFont& font, QChar::Script script) {
    const auto shaping = std::ranges::find(SHAPING_FAMILIES, script, &std::pair<QChar::Script, const char*>::first);
    return shaping == SHAPING_FAMILIES.end() ? 0 : std::max<qsizetype>(0, font.families().indexOf(shaping->second));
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
