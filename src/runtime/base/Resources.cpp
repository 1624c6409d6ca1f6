/*
 * Finds embedded files by path in a sorted index over the program's table. The views it returns
 * point straight at the embedded bytes, so no content is copied.
 */
#include "runtime/base/Resources.h"

#include "runtime/base/Error.h"

#include <map>

namespace vq {

/// A row of the table that cmake/Embed.cmake writes; a row without a path ends it.
struct EmbeddedFile {
    const char* path;
    const char* begin;
    // One past the last byte.
    const char* end;
};

extern "C" const EmbeddedFile vq_embedded_files[];

namespace {

const auto& files() {
    // Built on first use, once even when several threads come together, and only read afterwards.
    static const auto index = [] {
        std::map<std::string_view, std::string_view> byPath;
        for (const EmbeddedFile* file = vq_embedded_files; file->path; ++file)
            byPath[file->path] = {file->begin, file->end};
        return byPath;
    }();
    return index;
}

} // namespace

std::optional<std::string_view> findResource(std::string_view path) {
    const auto found = files().find(path);
    return found == files().end() ? std::nullopt : std::optional(found->second);
}

std::string_view resource(std::string_view path) {
    if (const auto found = findResource(path))
        return *found;
    throw Error("No resource " + std::string(path));
}

std::vector<std::string> resourcePaths(std::string_view prefix) {
    std::vector<std::string> paths;
    // Paths with a common prefix stand together in the sorted map, so the first that differs ends
    // the search. An empty prefix gives them all.
    for (auto file = files().lower_bound(prefix); file != files().end() && file->first.starts_with(prefix); ++file)
        paths.emplace_back(file->first);
    return paths;
}

} // namespace vq
