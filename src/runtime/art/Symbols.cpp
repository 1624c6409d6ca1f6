#include "runtime/art/Symbols.h"

#include "runtime/art/ArtButton.h"
#include "runtime/art/ArtReader.h"
#include "runtime/art/ArtWorkers.h"
#include "runtime/art/SvgFile.h"
#include "runtime/art/SymbolLibrary.h"
#include "runtime/base/Error.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace vq {

namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Definition {
    Definition(std::string_view name, std::string_view text) : file(text), art(readArt(file)) {
        art.symbolName = name;
        if (art.kind != ArtNode::Kind::Button)
            return;
        holder.symbolName = name;
        holder.bounds = art.bounds;
        holder.ownsTimeline = true;
        holder.children = {art};
    }

    SvgFile file;
    ArtNode art;
    ArtNode holder; ///< The clip around a button.
};

struct DefinedSymbols {
    ByName<const Definition*> byName;
};

struct KeptBitmaps {
    ByName<Ref<BitmapData>> byName;
};

/// Definitions are never freed, since views refer to them plainly, nor moved, since their art points into their file.
/// The art's workers may read the built-in ones ahead (readSymbolsAhead), so the list and the index of those are
/// locked.
struct Library {
    std::mutex lock;
    std::list<Definition> definitions;
    ByName<const Definition*> builtIn;
};

Library& library() {
    static Library library;
    return library;
}

/// A definition in a list of its own, which the library takes over as it stands.
std::list<Definition> readDefinition(std::string_view name, std::string_view text) {
    std::list<Definition> read;
    try {
        read.emplace_back(name, text);
    } catch (const std::runtime_error& error) {
        throw Error(fmt::format("The art of {} is faulty: {}", name, error.what()));
    }
    return read;
}

const Definition& keep(std::list<Definition> read) {
    Library& kept = library();
    const std::scoped_lock locked(kept.lock);
    kept.definitions.splice(kept.definitions.end(), read);
    return kept.definitions.back();
}

const Definition* findBuiltIn(std::string_view name) {
    Library& kept = library();
    const std::scoped_lock locked(kept.lock);
    const auto found = kept.builtIn.find(name);
    return found == kept.builtIn.end() ? nullptr : found->second;
}

/// When the other thread has read it meanwhile, its definition stands and this one goes.
const Definition& keepBuiltIn(std::string_view name, std::list<Definition> read) {
    Library& kept = library();
    const std::scoped_lock locked(kept.lock);
    if (const auto found = kept.builtIn.find(name); found != kept.builtIn.end())
        return *found->second;
    kept.definitions.splice(kept.definitions.end(), read);
    return *kept.builtIn.emplace(name, &kept.definitions.back()).first->second;
}

const ByName<std::string>& builtInPaths() {
    static const ByName<std::string> paths = [] {
        ByName<std::string> found;
        for (const std::string& path : symbolPaths())
            found.emplace(symbolNameOf(path), path);
        return found;
    }();
    return paths;
}

const Definition& builtInDefinition(std::string_view name, std::string_view path) {
    if (const Definition* known = findBuiltIn(name))
        return *known;
    return keepBuiltIn(name, readDefinition(name, resource(path)));
}

const Definition& definitionOf(std::string_view name) {
    const ByName<const Definition*>& defined = global<DefinedSymbols>().byName;
    if (const auto found = defined.find(name); found != defined.end())
        return *found->second;
    const auto path = builtInPaths().find(name);
    if (path == builtInPaths().end())
        throw Error(fmt::format("There is no art symbol {}", name));
    return builtInDefinition(name, path->second);
}

/// One file a job, each job starting the next, so that reading ahead takes one worker at a time and lets the drawings
/// that a frame waits for go first.
void readAheadFrom(std::shared_ptr<const std::vector<std::pair<std::string_view, std::string_view>>> paths,
                   std::size_t index) {
    if (index >= paths->size())
        return;
    onArtWorker(
        [paths, index] {
            if (workersAreStopping())
                return;
            // Faulty art throws where it is used, as it would have without reading ahead.
            try {
                builtInDefinition((*paths)[index].first, (*paths)[index].second);
            } catch (const std::exception&) {
            }
            readAheadFrom(paths, index + 1);
        },
        Priority::Low);
}

} // namespace

std::vector<std::string> symbolPaths() {
    std::vector<std::string> paths = resourcePaths("assets/art/");
    std::erase_if(paths, [](const std::string& path) { return path.starts_with(SvgFile::SHARED_FOLDER); });
    return paths;
}

std::string symbolNameOf(std::string_view path) {
    const std::string_view file = path.substr(path.rfind('/') + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

const ArtNode& symbolArt(std::string_view name) {
    return definitionOf(name).art;
}

const ArtNode& symbolClipArt(std::string_view name) {
    const Definition& definition = definitionOf(name);
    return definition.art.kind == ArtNode::Kind::Button ? definition.holder : definition.art;
}

bool hasSymbol(std::string_view name) {
    return builtInPaths().contains(name) || global<DefinedSymbols>().byName.contains(name);
}

std::vector<std::string> symbolNames() {
    std::vector<std::string> names;
    for (const auto& [name, path] : builtInPaths())
        names.push_back(name);
    return names;
}

Ref<MovieClip> makeSymbol(std::string_view name) {
    return make<MovieClip>(name);
}

bool isButtonSymbol(std::string_view name) {
    return symbolArt(name).kind == ArtNode::Kind::Button;
}

Ref<SimpleButton> makeButtonSymbol(std::string_view name) {
    if (!isButtonSymbol(name))
        throw Error(fmt::format("The art symbol {} is no button", name));
    return make<ArtButton>(symbolArt(name));
}

Ref<BitmapData> symbolBitmapData(std::string_view name) {
    Ref<BitmapData>& kept = global<KeptBitmaps>().byName[std::string(name)];
    if (!kept)
        kept = BitmapData::snapshot(*makeSymbol(name));
    return kept;
}

void defineSymbol(std::string_view name, std::string_view svgText) {
    const Definition& definition = keep(readDefinition(name, svgText));
    global<DefinedSymbols>().byName[std::string(name)] = &definition;
    global<KeptBitmaps>().byName.erase(std::string(name));
}

void readSymbolsAhead(const std::vector<std::string_view>& folders) {
    static std::once_flag started;
    std::call_once(started, [&folders] {
        auto paths = std::make_shared<std::vector<std::pair<std::string_view, std::string_view>>>();
        for (const auto& [name, path] : builtInPaths()) {
            if (std::ranges::any_of(folders, [&path](std::string_view folder) { return path.starts_with(folder); }))
                paths->emplace_back(name, path);
        }
        if (paths->empty())
            return;
        // The first reading makes the library on this thread, before any worker uses it.
        builtInDefinition(paths->front().first, paths->front().second);
        readAheadFrom(std::move(paths), 1);
    });
}

} // namespace vq
