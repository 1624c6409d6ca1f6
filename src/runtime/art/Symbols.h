#pragma once

#include "runtime/art/MovieClip.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/SimpleButton.h"

/// The art of assets/art/, by file name without folder and ".svg". Each view made is new and the caller's own; an
/// unknown name throws an Error. docs/ART.md describes the files.
namespace vq {

bool hasSymbol(std::string_view name);
/// In alphabetical order.
std::vector<std::string> symbolNames();

/// A picture or a clip. A button symbol comes as a clip that holds the button.
Ref<MovieClip> makeSymbol(std::string_view name);

/// A symbol whose root has `data-button`.
Ref<SimpleButton> makeButtonSymbol(std::string_view name);
bool isButtonSymbol(std::string_view name);

/// The first frame as pixels, for tiled fills. Anywhere else the symbol itself is sharper and cheaper.
Ref<BitmapData> symbolBitmapData(std::string_view name);

/// Reads the art of the symbols in those folders of assets/art/ (such as "assets/art/lobby/") on a worker, so that the
/// first use of each costs little; a symbol in use meanwhile is read where it is used, as ever. Once in the process;
/// the art read is kept for its life, as at any first use.
void readSymbolsAhead(const std::vector<std::string_view>& folders);

/// Adds a symbol from the text of an SVG file, or replaces one, until the process-wide state is reset.
void defineSymbol(std::string_view name, std::string_view svgText);

} // namespace vq
