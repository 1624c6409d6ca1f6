/*
 * Keeps the open popups in one shared list, bottom first, and mirrors it in the children of a
 * container, with one blocker beneath the topmost modal popup. setContainer has to run first, as
 * addPopup does nothing without a container. openPopup adds and then animates; closePopup animates
 * and then removes. Only the top popup is resumed: it resigns when another is added above it, and
 * the next one resumes when it goes.
 */
#include "ui/popups/PopupManager.h"

#include "core/ActivityManager.h"
#include "core/Shell.h"
#include "core/ViewStackManager.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "runtime/base/ClassName.h"
#include "runtime/base/Globals.h"
#include "runtime/display/PointerEvent.h"
#include "ui/popups/PopupBase.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr double BLOCKER_ALPHA = 0.7;

struct PopupRecord {
    Ref<DisplayObject> popup;
    bool modal;
};

/// Every hook and listener may open or close popups, so each step reads the list anew.
struct PopupLayer {
    // Weak, so the layer does not keep the container alive; once it is gone, addPopup and
    // placeBlocker return early.
    Weak<Sprite> view;
    Size size;
    Ref<Sprite> blocker;
    std::vector<PopupRecord> popups;
};

PopupLayer& layer() {
    return global<PopupLayer>();
}

int placeOf(const DisplayObject* popup) {
    for (int index = 0; index < PopupManager::count(); ++index) {
        if (PopupManager::getItemAt(index) == popup)
            return index;
    }
    return -1;
}

DisplayObject* topPopup() {
    // An empty list asks for place -1, which gives null.
    return PopupManager::getItemAt(PopupManager::count() - 1);
}

Ref<Sprite> makeBlocker(Size size) {
    const auto blocker = make<Sprite>();
    blocker->graphics().beginFill(0, BLOCKER_ALPHA).drawRect(0, 0, size.width, size.height).endFill();
    blocker->addEventListener(PointerEvent::CLICK, detached([] {
                                  AppEventDispatcher::dispatchEvent(Event(AppEventDispatcher::POPUP_BLOCKER_CLICK));
                              }));
    return blocker;
}

void insertBelow(const Ref<DisplayObject>& view, const DisplayObject* above) {
    Sprite& container = *layer().view;
    // Taking the index of the popup above pushes that popup up by one. Without such a popup in the
    // container, the view goes on top.
    const bool isThere = above && above->parent() == &container;
    container.addChildAt(view, isThere ? container.getChildIndex(above) : container.numChildren());
}

bool isAdvert(const DisplayObject& popup) {
    const std::string_view advert = PopupManager::ADVERT_POPUP_CLASS;
    // Only the part after the last colon is compared; a name without a colon is compared whole.
    return classNameOf(popup) == advert.substr(advert.rfind(':') + 1);
}

/// The popups beneath the topmost modal one lie dimmed with their bodies alone. The advert floats over the game's own
/// popups without a title of its own, so it covers none of them.
void showWhatIsCovered() {
    const auto& popups = layer().popups;
    const auto cover = std::ranges::find_if(popups.rbegin(), popups.rend(), [](const PopupRecord& record) {
        return record.modal && !isAdvert(*record.popup);
    });
    // A reverse iterator's base lies one past its element, hence the step back. For A modal, B, C
    // modal, D the cover is C, so A and B are covered while C and D are not.
    const auto firstUncovered = cover == popups.rend() ? popups.begin() : std::prev(cover.base());
    for (auto record = popups.begin(); record != popups.end(); ++record) {
        if (const auto frame = record->popup.as<PopupBase>())
            frame->setCovered(record < firstUncovered);
    }
}

void placeBlocker() {
    if (!layer().view)
        return;
    layer().blocker->removeFromParent();
    const auto& popups = layer().popups;
    // A modal advert counts here, so the blocker can lie beneath it although showWhatIsCovered
    // passes over it.
    const auto modal = std::ranges::find(popups.rbegin(), popups.rend(), true, &PopupRecord::modal);
    if (modal != popups.rend())
        insertBelow(layer().blocker, modal->popup);
    showWhatIsCovered();
}

void tellGameScreen() {
    if (IGameScreen* screen = Shell::gameScreen())
        screen->activateSectionStack(layer().popups.empty());
}

void activateTopPopup() {
    const Ref<DisplayObject> top = topPopup();
    callViewMethod(top, &IResumable::resume);
    // The resume hook may have closed this popup or opened another, and only the one still on top
    // is registered.
    if (!top || top != topPopup())
        return;
    ViewStackManager::instance().registerView(top);
    ActivityManager::reset();
}

int chooseDepth(const PopupPlacement& placement) {
    const int count = PopupManager::count();
    // A negative depth means the top, and a depth beyond the list is cut to it. With an advert
    // among three popups, a new one meant for place 3 goes to 2 and so stays beneath the last.
    int depth = placement.depth < 0 ? count : std::min(placement.depth, count);
    if (depth == count && PopupManager::lastIndexOf(PopupManager::ADVERT_POPUP_CLASS) >= 0)
        --depth;
    return placement.replace && depth > 0 ? depth - 1 : depth;
}

void enterIntoList(const Ref<DisplayObject>& popup, const PopupPlacement& placement) {
    auto& popups = layer().popups;
    const int depth = chooseDepth(placement);
    // The new record is in the list before the old view leaves its parent, so code that runs on
    // that removal already finds the new popup.
    if (placement.replace && !popups.empty())
        std::exchange(popups[depth], {popup, placement.modal}).popup->removeFromParent();
    else
        popups.insert(popups.begin() + depth, {popup, placement.modal});
}

void center(DisplayObject& popup, const PopupPlacement& placement) {
    // NaN leaves the coordinate as it is. Otherwise the spare room is halved downwards: 501 gives
    // 250, and an offset of 10 makes it 260.
    if (!std::isnan(placement.xCenterOffset))
        popup.setX((toInt(layer().size.width - popup.width()) >> 1) + placement.xCenterOffset);
    if (!std::isnan(placement.yCenterOffset))
        popup.setY((toInt(layer().size.height - popup.height()) >> 1) + placement.yCenterOffset);
}

} // namespace

void openPopup(const Ref<DisplayObject>& popup, Capture capture, const PopupPlacement& placement, const Task& opened) {
    PopupManager::addPopup(popup, placement);
    // A hook or listener may have closed the popup while it was being added; then there is no
    // flight, and the opened task is not run from here.
    if (placeOf(popup) >= 0)
        AnimationManager::animateViewIn(popup, opened, capture);
}

void closePopup(const Ref<DisplayObject>& popup, Capture capture, const Task& closed) {
    if (placeOf(popup) < 0)
        return;
    // The popup stays in the list during its flight. It is removed afterwards, and the closed task
    // runs last.
    const auto remove = [view = popup.get(), closed] {
        PopupManager::removePopup(view);
        closed();
    };
    AnimationManager::animateViewOut(popup, {popup, remove}, capture);
}

Ref<Sprite> PopupManager::setContainer(Ref<Sprite> container, double width, double height) {
    const Size size{std::trunc(width), std::trunc(height)};
    // The layer is replaced as a whole below, so the old blocker has to leave its container while
    // it can still be reached.
    if (layer().blocker)
        layer().blocker->removeFromParent();
    layer() = {container, size, makeBlocker(size), {}};
    return container;
}

Ref<DisplayObject> PopupManager::addPopup(Ref<DisplayObject> popup, const PopupPlacement& placement) {
    if (!popup || !layer().view || placeOf(popup) >= 0)
        return popup;
    enterIntoList(popup, placement);
    if (popup == topPopup())
        callViewMethod(getItemAt(count() - 2), &IResumable::resign);
    // The resign hook of the popup beneath may have removed the new one already.
    if (placeOf(popup) < 0)
        return popup;
    layer().blocker->removeFromParent();
    // The place is looked up again, because the hook may have moved it. For the topmost popup
    // there is none above, so it goes on top.
    insertBelow(popup, getItemAt(placeOf(popup) + 1));

    AppEventBus::fire(AppEventBus::POPUP_OPEN, popup);
    // Follows the event, so a size that a listener changes still counts for centring.
    center(*popup, placement);
    if (popup == topPopup())
        activateTopPopup();
    placeBlocker();
    tellGameScreen();
    return popup;
}

Ref<DisplayObject> PopupManager::removePopup(Ref<DisplayObject> popup) {
    const int place = placeOf(popup);
    if (place < 0)
        return popup;
    // Asked before the record is erased, since afterwards another popup is on top.
    const bool wasOnTop = popup == topPopup();
    layer().popups.erase(layer().popups.begin() + place);
    if (wasOnTop) {
        // The record is already gone, so a hook that removes the same popup again ends at the
        // check above.
        callViewMethod(popup, &IResumable::resign);
        activateTopPopup();
    }
    popup->removeFromParent();
    if (const auto frame = popup.as<PopupBase>())
        frame->setCovered(false);
    placeBlocker();
    tellGameScreen();
    // Destroyed only after the list, the blocker and the game screen are up to date. The
    // parameter's own reference keeps the popup alive until then.
    callViewMethod(popup, &IDestroyable::destroy);
    return popup;
}

void PopupManager::clear() {
    // Works on a copy, because each removal changes the list. Popups that a hook has already
    // removed are skipped by removePopup, and those it opens meanwhile stay.
    const std::vector<PopupRecord> open = layer().popups;
    for (auto record = open.rbegin(); record != open.rend(); ++record)
        removePopup(record->popup);
}

bool PopupManager::blocked() {
    return layer().view && layer().blocker->parent();
}

int PopupManager::count() {
    return static_cast<int>(layer().popups.size());
}

int PopupManager::lastIndexOf(std::string_view className) {
    const std::string_view wanted = className.substr(className.rfind(':') + 1);
    // Starts at the bottom popup and stops at the first match.
    for (int index = 0; index < count(); ++index) {
        if (classNameOf(*getItemAt(index)) == wanted)
            return index;
    }
    return -1;
}

DisplayObject* PopupManager::getItemAt(int index) {
    // Null for a place outside the list is relied on: topPopup, findPopup and the lookup of the
    // popup above pass such places.
    return index >= 0 && index < count() ? layer().popups[index].popup.get() : nullptr;
}

DisplayObject* PopupManager::findPopup(std::string_view className) {
    return getItemAt(lastIndexOf(className));
}

} // namespace vq
