#pragma once

#include "runtime/display/Sprite.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

/// Where a popup goes on the layer.
struct PopupPlacement {
    bool modal = true;
    int depth = -1;       ///< The place in the list; -1 is the top.
    bool replace = false; ///< Takes the place of the popup below `depth`, which is told nothing.
    /// Added to the centred position. NOT_A_NUMBER keeps the popup's own coordinate.
    double xCenterOffset = 0;
    double yCenterOffset = 0;
};

/// Adds the popup to the layer and flies it in: `openPopup(make<DailyBonusPopup>(reply), Capture::Yes)`.
void openPopup(const Ref<DisplayObject>& popup, Capture capture = Capture::No, const PopupPlacement& placement = {},
               const Task& opened = {});
/// Flies the popup out, removes it from the layer, and then calls `closed`. On the device all that happens inside the
/// call. Closing again during the flight takes the flight over, so only the last `closed` runs. A view that is no
/// open popup is ignored.
void closePopup(const Ref<DisplayObject>& popup, Capture capture = Capture::No, const Task& closed = {});

/// The open popups, bottom to top, with one dark blocker beneath the topmost modal one. A popup is any view; its hooks
/// (ViewHooks.h) may open and close popups in turn.
namespace PopupManager {

/// Stays on top of every popup that opens later.
inline constexpr const char* ADVERT_POPUP_CLASS = "view.mobile::AdvPopup";

/// Starts an empty list on this layer, which is not held. Returns the layer.
Ref<Sprite> setContainer(Ref<Sprite> container, double width, double height);

/// Ignores null and a popup that is open already. Returns the popup.
Ref<DisplayObject> addPopup(Ref<DisplayObject> popup, const PopupPlacement& placement = {});
/// Takes the popup off at once and destroys it; ignores a view that is no open popup. Returns the view.
Ref<DisplayObject> removePopup(Ref<DisplayObject> popup);
/// Removes every popup that is open now, the top one first.
void clear();

/// Whether a modal popup is open.
bool blocked();
int count();
/// The lowest place of a popup of exactly this C++ class, or -1. What stands before a "::" is ignored, so "AdvPopup"
/// and "view.mobile::AdvPopup" are one name.
int lastIndexOf(std::string_view className);
DisplayObject* getItemAt(int index);
/// The popup at `lastIndexOf`, or null.
DisplayObject* findPopup(std::string_view className);

} // namespace PopupManager

} // namespace vq
