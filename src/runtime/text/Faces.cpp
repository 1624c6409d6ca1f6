#include "runtime/text/Faces.h"

#include "runtime/base/Resources.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <mutex>

namespace vq {

namespace {

constexpr const char* FALLBACK_FAMILY = "DejaVu Sans";

// In the order of Typeface.
constexpr std::array<Face, 4> FACES = {{
    {"font_Badaboom", "Bebas Neue", true, 8, 1.0, 0.88, 0.17},
    {"font_VAG", "Quicksand", true, 0, 0.93, 0.92, 0.25},
    {"font_arial", "Liberation Sans", false, 0, 1.0, 0.92, 0.23},
    {"font_Laconic", "Liberation Sans", true, 0, 1.0, 0.92, 0.23},
}};

} // namespace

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

QFont fontOf(Typeface typeface, int pixelSize, bool bold) {
    installFonts();
    const Face& face = faceOf(typeface);
    QFont font(QStringList{face.family, FALLBACK_FAMILY});
    font.setPixelSize(pixelSize);
    font.setBold(bold || face.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace vq
