/*
 * Turns a tree of art nodes into live display objects. makeView has makeBareView pick the object
 * for the node's kind, then lays the name, placement, visibility and blend mode over it. Two
 * queries walk the children instead: one finds how long a timeline must be, the other looks up a
 * name.
 */
#include "runtime/art/ArtNode.h"

#include "runtime/art/ArtButton.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Still.h"
#include "runtime/art/SymbolLibrary.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace vq {

namespace {

AutoSize anchorOf(TextAlign align) {
    if (align == TextAlign::Center)
        return AutoSize::Center;
    return align == TextAlign::Right ? AutoSize::Right : AutoSize::Left;
}

double defaultHeightOf(const TextFormat& format) {
    constexpr double LINE_HEIGHT = 1.2;
    return format.size * LINE_HEIGHT + 2 * TextField::GUTTER;
}

Ref<TextField> makeField(const ArtNode::Text& text) {
    auto field = make<TextField>(text.format, text.content);
    field->setWordWrap(text.wraps);
    field->setMultiline(text.wraps);
    field->setSize(text.width.value_or(0), text.height.value_or(defaultHeightOf(text.format)));
    if (text.outline)
        field->setFilters({*text.outline});
    return field;
}

Ref<DisplayObject> makeBareView(const ArtNode& art) {
    switch (art.kind) {
    case ArtNode::Kind::Still:
        return make<StillView>(*art.still);
    case ArtNode::Kind::Text:
        return makeField(art.text);
    case ArtNode::Kind::Button:
        return make<ArtButton>(art);
    case ArtNode::Kind::Symbol:
        // Only the symbol's content comes from its root: the recursion skips makeView, so name and
        // placement stay those of the placing node.
        return makeBareView(symbolArt(art.symbolName));
    case ArtNode::Kind::Clip:
        break;
    }
    return make<MovieClip>(art);
}

} // namespace

int ArtNode::highestFrameNamed() const {
    int highest = 0;
    for (const ArtNode& child : children) {
        highest = std::max(highest, child.motion.lastFrame());
        if (child.frames && !child.frames->empty())
            highest = std::max(highest, *child.frames->rbegin());
        // A child with its own timeline still counts through its keys and frames, which are on
        // this timeline; what lies inside it does not.
        if (!child.ownsTimeline)
            highest = std::max(highest, child.highestFrameNamed());
    }
    return highest;
}

bool ArtNode::holds(std::string_view childName) const {
    return std::ranges::any_of(children, [childName](const ArtNode& child) {
        return child.name.empty() ? child.holds(childName) : child.name == childName;
    });
}

Ref<DisplayObject> makeView(const ArtNode& art) {
    Ref<DisplayObject> view = makeBareView(art);
    view->setName(art.name);
    art.placement.applyTo(*view);
    view->setVisible(!art.isHidden);
    if (art.blendMode != BlendMode::Normal)
        view->setBlendMode(art.blendMode);
    // Without a width the field was made 0 wide, so it must size itself, and the alignment decides
    // which edge stays put.
    if (art.kind == ArtNode::Kind::Text && !art.text.width)
        view.as<TextField>()->setAutoSize(anchorOf(art.text.format.align));
    return view;
}

} // namespace vq
