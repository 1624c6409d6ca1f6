#pragma once

#include "runtime/display/Geometry.h"

namespace vq {

class DisplayObject;
class InteractiveObject;
class Sprite;

/// Finds what lies under one point of the stage.
class HitTester {
public:
    explicit HitTester(Point global) : m_point(global) {}

    /// Whether the view, even a hidden one, or a visible child draws there.
    bool covers(const DisplayObject& view) const;
    /// The view that takes the pointer there, or null.
    InteractiveObject* targetIn(Sprite& root) const;

private:
    /// In rising order of precedence among siblings.
    enum class Claim {
        None,
        Muted, ///< Only views that take no pointer input are there; a container that listens takes the pointer.
        Plain, ///< A drawing is there; its container takes the pointer.
        Taken,
    };
    struct Hit {
        Claim claim = Claim::None;
        InteractiveObject* target = nullptr;
    };

    Hit pick(DisplayObject& view, Point inParent) const;
    Hit pickInside(const Sprite& sprite, Point local) const;
    /// The point in the view's own coordinates; nothing when it is masked there or has no size.
    std::optional<Point> enter(const DisplayObject& view, Point inParent) const;
    bool coversShape(const DisplayObject& view, Point local, bool heedsMasks) const;
    /// For a mask or hit area; `fallback` is the point in the space that it stands in when it has no parent.
    bool coversHelper(const DisplayObject& helper, Point fallback) const;
    static bool coversContent(const DisplayObject& view, Point local);

    Point m_point;
};

} // namespace vq
