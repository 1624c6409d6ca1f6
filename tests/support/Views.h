#pragma once

#include "runtime/display/Sprite.h"

#include <optional>

/// Looking at the screen as a player does. Only views that show count: visible, and not faded out.
namespace vq {

/// The view and all that show below it, in painting order.
std::vector<Ref<DisplayObject>> shownViews(DisplayObject& root);

template <class T>
std::vector<Ref<T>> findAll(DisplayObject& root) {
    std::vector<Ref<T>> found;
    for (const Ref<DisplayObject>& view : shownViews(root)) {
        if (const Ref<T> match = view.as<T>())
            found.push_back(match);
    }
    return found;
}

/// The topmost view of that class, or null.
template <class T>
Ref<T> find(DisplayObject& root) {
    const std::vector<Ref<T>> found = findAll<T>(root);
    return found.empty() ? nullptr : found.back();
}

/// The topmost view of that name at any depth, or null.
Ref<DisplayObject> findNamed(DisplayObject& root, std::string_view name);
/// The topmost text field that reads exactly so, else the topmost that contains the text, else null.
Ref<DisplayObject> findText(DisplayObject& root, std::string_view text);
bool shows(DisplayObject& root, std::string_view text);
std::vector<std::string> shownTexts(DisplayObject& root);

/// A point of the stage where a press reaches the view or something in it; nothing when it is covered or deaf.
std::optional<Point> tappablePoint(DisplayObject& view);
/// The tappable point, else the view's centre.
Point aimAt(DisplayObject& view);

} // namespace vq
