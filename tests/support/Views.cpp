/*
 * Finds views and texts on the stage, and points at which to tap them. The searches share one
 * depth-first walk that lists a parent before its children and leaves out hidden branches. Later
 * entries are painted over earlier ones, so the last match is the topmost. For taps the stage
 * itself is asked what lies under a point.
 */
#include "support/Views.h"

#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace vq {

namespace {

void collect(DisplayObject& view, std::vector<Ref<DisplayObject>>& views) {
    // A hidden container ends the walk here, so its children do not count even if they are visible
    // themselves.
    if (!view.visible() || view.alpha() <= 0)
        return;
    views.emplace_back(&view);
    if (const Sprite* container = view.asSprite()) {
        for (const Ref<DisplayObject>& child : container->allChildren())
            collect(*child, views);
    }
}

} // namespace

std::vector<Ref<DisplayObject>> shownViews(DisplayObject& root) {
    std::vector<Ref<DisplayObject>> views;
    collect(root, views);
    return views;
}

Ref<DisplayObject> findNamed(DisplayObject& root, std::string_view name) {
    Ref<DisplayObject> found;
    for (const Ref<DisplayObject>& view : shownViews(root)) {
        if (view->name() == name)
            found = view;
    }
    return found;
}

Ref<DisplayObject> findText(DisplayObject& root, std::string_view text) {
    Ref<DisplayObject> exact;
    Ref<DisplayObject> containing;
    for (const Ref<TextField>& field : findAll<TextField>(root)) {
        // If "Buy now" is painted above "Buy" and "Buy" is sought, both variables are filled and
        // the exact match wins. An empty search text is contained in every field.
        if (field->text().find(text) != std::string::npos)
            (field->text() == text ? exact : containing) = field;
    }
    return exact ? exact : containing;
}

bool shows(DisplayObject& root, std::string_view text) {
    return findText(root, text) != nullptr;
}

std::vector<std::string> shownTexts(DisplayObject& root) {
    std::vector<std::string> texts;
    for (const Ref<TextField>& field : findAll<TextField>(root)) {
        if (!field->text().empty())
            texts.push_back(field->text());
    }
    return texts;
}

std::optional<Point> tappablePoint(DisplayObject& view) {
    constexpr double FRACTIONS[] = {0.5, 0.3, 0.7, 0.1, 0.9};
    Stage* stage = view.stage();
    if (!stage)
        return std::nullopt;
    const Rect area = view.boundsIn(*stage);
    for (const double down : FRACTIONS) {
        // Tries up to 25 points, the centre first, so that a partly covered view can still be hit.
        // For a view of 100 by 40 at the origin the first two are (50, 20) and (30, 20).
        for (const double across : FRACTIONS) {
            const Point point{area.x + area.width * across, area.y + area.height * down};
            InteractiveObject* hit = stage->viewAt(point);
            // A hit on something inside the view, such as a button's label, counts as a hit on the
            // view.
            if (hit == &view || (view.asSprite() && view.asSprite()->contains(hit)))
                return point;
        }
    }
    return std::nullopt;
}

Point aimAt(DisplayObject& view) {
    return tappablePoint(view).value_or(view.localToGlobal(view.localBounds().center()));
}

} // namespace vq
