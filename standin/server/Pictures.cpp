/*
 * Answers picture requests by drawing an SVG resource as PNG and keeping the result for the life
 * of the process. The gallery's lock covers only the lookup and each entry's lock covers its
 * drawing, so different pictures can be drawn at once while requests for the same one wait for it.
 */
#include "standin/server/Pictures.h"

#include "runtime/art/Picture.h"
#include "runtime/base/Resources.h"

#include <map>
#include <mutex>

namespace vq::standin {
namespace {

constexpr double DENSITY = 3;
constexpr std::string_view EXTENSION = ".png";

/// The drawings are built into the program, so one process needs to draw each only once.
class Gallery {
public:
    const std::string& pngOf(const std::string& path, std::string_view svg) {
        Entry& entry = entryFor(path);
        const std::lock_guard lock(entry.mutex);
        if (entry.png.empty())
            entry.png = renderPicturePng(svg, DENSITY);
        return entry.png;
    }

private:
    struct Entry {
        std::mutex mutex;
        std::string png;
    };

    Entry& entryFor(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        // Map nodes stay where they are and none is erased, so the reference outlives the lock.
        return m_entries[path];
    }

    std::mutex m_mutex;
    std::map<std::string, Entry> m_entries;
};

} // namespace

std::optional<HttpReply> picture(std::string_view fileName) {
    static Gallery gallery;
    if (!fileName.ends_with(EXTENSION))
        return std::nullopt;
    fileName.remove_suffix(EXTENSION.size());
    const std::string path = "standin/content/images/" + std::string(fileName) + ".svg";
    // Looked up before the gallery is asked, so unknown names leave no entries there.
    const auto svg = findResource(path);
    if (!svg)
        return std::nullopt;
    return HttpReply{200, gallery.pngOf(path, *svg), "image/png"};
}

} // namespace vq::standin
