/*
 * Builds a button from an art node by sorting its children by name into the four states; a child
 * with another name is added as an ordinary child.
 */
#include "runtime/art/ArtButton.h"

#include "runtime/art/ArtNode.h"

namespace vq {

// Keeps a reference, so the art has to outlive the button.
ArtButton::ArtButton(const ArtNode& art) : m_art(art) {
    for (const ArtNode& child : art.children) {
        const Ref<DisplayObject> view = makeView(child);
        if (child.name == "up")
            setUpState(view);
        else if (child.name == "over")
            setOverState(view);
        else if (child.name == "down")
            setDownState(view);
        else if (child.name == "hit")
            setHitTestState(view);
        else
            addChild(view);
    }
    setScale9Grid(art.slice);
}

Rect ArtButton::measureBounds() const {
    return m_art.bounds ? *m_art.bounds : SimpleButton::measureBounds();
}

} // namespace vq
