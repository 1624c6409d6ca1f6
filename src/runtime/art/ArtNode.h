#pragma once

#include "runtime/art/Motion.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"

#include <memory>
#include <set>

namespace vq {

class Still;

/// What a symbol, or a part of one, is made of. It never changes, and all instances share it. Internal to the runtime.
struct ArtNode {
    enum class Kind { Still, Clip, Button, Text, Symbol };

    struct Text {
        std::string content;
        TextFormat format;
        std::optional<double> width;
        std::optional<double> height;
        bool wraps = false;
        std::optional<GlowFilter> outline;
    };

    Kind kind = Kind::Clip;
    std::string name;
    /// Of a root, its own name; of Kind::Symbol, the symbol to place.
    std::string symbolName;

    Placement placement;
    Motion motion;
    /// The frames of the parent on which it shows; without any, all.
    std::optional<std::set<int>> frames;
    bool isHidden = false;
    BlendMode blendMode = BlendMode::Normal;
    std::optional<Rect> bounds;
    std::optional<Rect> clip;
    std::optional<Rect> slice;

    /// Otherwise it follows its parent's.
    bool ownsTimeline = false;
    int frameCount = 1;
    std::set<int> stops;

    std::vector<ArtNode> children;
    std::shared_ptr<const Still> still;
    Text text;

    bool showsOn(int frame) const { return !frames || frames->contains(frame); }
    /// The highest frame that the children on its timeline name; 0 when they are all still.
    int highestFrameNamed() const;
    /// Whether it has a child of that name, looking through unnamed groups.
    bool holds(std::string_view childName) const;
};

/// A new view of a node, with its name, placement and effects.
Ref<DisplayObject> makeView(const ArtNode& art);

} // namespace vq
