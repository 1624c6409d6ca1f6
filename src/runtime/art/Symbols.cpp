#include "runtime/art/Symbols.h"

#include "runtime/art/ArtButton.h"
#include "runtime/art/ArtReader.h"
#include "runtime/art/SvgFile.h"
#include "runtime/art/SymbolLibrary.h"
#include "runtime/base/Error.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Resources.h"

#include <fmt/format.h>

#include <list>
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

/// Definitions are never freed, since views refer to them plainly.
const Definition& readDefinition(std::string_view name, std::string_view text) {
    static std::list<Definition> definitions;
    try {
        return definitions.emplace_back(name, text);
    } catch (const std::runtime_error& error) {
        throw Error(fmt::format("The art of {} is faulty: {}", name, error.what()));
    }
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

const Definition& definitionOf(std::string_view name) {
    static ByName<const Definition*> builtIn;
    for (const auto* known : {&global<DefinedSymbols>().byName, &builtIn}) {
        if (const auto found = known->find(name); found != known->end())
            return *found->second;
    }
    const auto path = builtInPaths().find(name);
    if (path == builtInPaths().end())
        throw Error(fmt::format("There is no art symbol {}", name));
    const Definition& definition = readDefinition(name, resource(path->second));
    builtIn.emplace(name, &definition);
    return definition;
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
    const Definition& definition = readDefinition(name, svgText);
    global<DefinedSymbols>().byName[std::string(name)] = &definition;
    global<KeptBitmaps>().byName.erase(std::string(name));
}

} // namespace vq
