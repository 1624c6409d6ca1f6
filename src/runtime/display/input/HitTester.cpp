/*
 * Searches a display tree for what one stage point hits. targetIn() carries the point down through
 * the matrices of the views, and each level hands back a Claim that the container above either
 * takes for itself or passes on. covers() asks only whether a shape is drawn there, whoever would
 * take the input. Masks and hit areas are tested by shape as well, from wherever they stand in the
 * tree.
 */
#include "runtime/display/input/HitTester.h"

#include "runtime/display/PointerEvent.h"
#include "runtime/display/Sprite.h"

#include <algorithm>

namespace vq {

namespace {

// Decides whether a container takes the pointer over children that refuse it.
bool listensToPointer(const InteractiveObject& view) {
    constexpr const char* TYPES[] = {PointerEvent::CLICK, PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP,
                                     PointerEvent::MOUSE_OVER, PointerEvent::ROLL_OVER};
    return view.handCursor() || std::any_of(std::begin(TYPES), std::end(TYPES),
                                            [&](const char* type) { return view.hasEventListener(type); });
}

bool isShown(const DisplayObject& view) {
    return view.visible() && !view.isMask();
}

// A matrix without an inverse, such as one with a scale of 0, yields no point, so a collapsed view
// is not hit.
std::optional<Point> toLocal(const Matrix& toOutside, Point outside) {
    const auto inverse = toOutside.inverted();
    return inverse ? std::optional(inverse->map(outside)) : std::nullopt;
}

} // namespace

// Heeds the view's own mask, but neither its visibility nor the masks of its containers.
bool HitTester::covers(const DisplayObject& view) const {
    const auto inParent = view.parent() ? toLocal(view.parent()->globalMatrix(), m_point) : m_point;
    const auto local = inParent ? enter(view, *inParent) : std::nullopt;
    return local && coversShape(view, *local, true);
}

InteractiveObject* HitTester::targetIn(Sprite& root) const {
    return pick(root, m_point).target;
}

HitTester::Hit HitTester::pick(DisplayObject& view, Point inParent) const {
    const auto local = isShown(view) ? enter(view, inParent) : std::nullopt;
    if (!local)
        return {};
    const Sprite* sprite = view.asSprite();
    const Hit hit =
        sprite ? pickInside(*sprite, *local) : Hit{coversContent(view, *local) ? Claim::Plain : Claim::None};
    // A taken claim goes up unchanged, so the innermost view that takes the pointer wins.
    if (hit.claim == Claim::None || hit.claim == Claim::Taken)
        return hit;

    // A view that cannot receive input leaves its plain claim to the container.
    auto* interactive = dynamic_cast<InteractiveObject*>(&view);
    if (!interactive)
        return hit;
    // A drawing is enough for an enabled view, while a muted claim needs a listener or a hand
    // cursor. A disabled label in a sprite with neither, and with no drawing of its own there,
    // leaves the sprite muted too, and the search goes on to the views beneath.
    if (interactive->mouseEnabled() && (hit.claim == Claim::Plain || listensToPointer(*interactive)))
        return {Claim::Taken, interactive};
    return {Claim::Muted};
}

HitTester::Hit HitTester::pickInside(const Sprite& sprite, Point local) const {
    Claim best = Claim::None;
    if (sprite.mouseChildren()) {
        const auto& children = sprite.allChildren();
        // Topmost first. Only a taken claim ends the search, so a button lying under a mere
        // picture still gets the press.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            const Hit hit = pick(**child, local);
            if (hit.claim == Claim::Taken)
                return hit;
            best = std::max(best, hit.claim);
        }
    }
    // Replaces the container's drawing and the lesser claims of its children; a child that took
    // the pointer has already returned above.
    if (sprite.hitArea())
        return {coversHelper(*sprite.hitArea(), local) ? Claim::Plain : Claim::None};
    // With mouseChildren off no child was asked, so the shapes of the visible children count as
    // the container's own.
    const bool isCovered = sprite.mouseChildren() ? coversContent(sprite, local) : coversShape(sprite, local, true);
    return {isCovered ? Claim::Plain : best};
}

std::optional<Point> HitTester::enter(const DisplayObject& view, Point inParent) const {
    // Tested before the point is converted, because a mask without a parent stands in the same
    // space as the view.
    if (view.mask() && !coversHelper(*view.mask(), inParent))
        return std::nullopt;
    return toLocal(view.matrix(), inParent);
}

bool HitTester::coversShape(const DisplayObject& view, Point local, bool heedsMasks) const {
    if (coversContent(view, local))
        return true;
    if (!view.asSprite())
        return false;
    for (const auto& child : view.asSprite()->allChildren()) {
        if (!isShown(*child))
            continue;
        // Inside a mask or hit area, further masks are ignored.
        const auto inChild = heedsMasks ? enter(*child, local) : toLocal(child->matrix(), local);
        if (inChild && coversShape(*child, *inChild, heedsMasks))
            return true;
    }
    return false;
}

bool HitTester::coversHelper(const DisplayObject& helper, Point fallback) const {
    // The helper may hang elsewhere in the tree, so with a parent it is located from the stage
    // point. Its own visibility is not asked, though its hidden children do not count.
    const auto local = helper.parent() ? toLocal(helper.globalMatrix(), m_point) : toLocal(helper.matrix(), fallback);
    return local && coversShape(helper, *local, false);
}

bool HitTester::coversContent(const DisplayObject& view, Point local) {
    // A sliced view is stretched unevenly, so its outline is not where the scale would put it.
    if (view.scale9Grid())
        return view.localBounds().contains(local);
    // The bounds turn most misses away before the view's own hit test is asked.
    return view.contentBounds().contains(local) && view.hitsContent(local);
}

} // namespace vq
