#include "missions/popups/MissionPopupManager.h"

#include "missions/popups/MissionPopupBase.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/base/Globals.h"
#include "ui/animation/AnimationManager.h"

#include <algorithm>

namespace vq {

namespace {

constexpr double USUAL_Y = 85;
/// A higher popup is centred, as if the layer had this much more room.
constexpr double HIGHEST_USUAL_POPUP = 600;
constexpr double HIGH_POPUP_SLACK = 50;
constexpr double ROOM_FOR_TIMER = 33;
/// A popup that opens where another one stands is moved on by this much, so that the frame of the one beneath shows
/// as a card of its own and its rows are not read as part of the new one. The step is wider than a close button and
/// taller than the medal of a timed frame, so neither sits on the other's.
constexpr Point CASCADE_STEP{56, 80};

struct MissionPopupLayer {
    Weak<Sprite> container;
    int width = 0;
    int height = 0;
    MissionPopupManager::Mediators mediators;
    /// Where each open popup rests, which its flight in and out does not change.
    std::vector<std::pair<Weak<DisplayObject>, Point>> places;
};

MissionPopupLayer& layer() {
    return global<MissionPopupLayer>();
}

bool isInLayer(const Ref<DisplayObject>& popup) {
    return popup && popup->parent() && popup->parent() == layer().container.get();
}

bool isPlaceTaken(Point place) {
    std::erase_if(layer().places, [](const auto& entry) { return !entry.first; });
    return std::ranges::any_of(layer().places, [&](const auto& entry) { return entry.second == place; });
}

Point placeOf(const Ref<DisplayObject>& popup) {
    Point place{centredIn(layer().width, popup->width()), USUAL_Y};
    if (popup->height() > HIGHEST_USUAL_POPUP)
        place.y = centredIn(layer().height + HIGH_POPUP_SLACK, popup->height());
    if (const auto frame = popup.as<MissionPopupBase>(); frame && frame->hasTimerTop())
        place.y += ROOM_FOR_TIMER;
    const Point last{std::max(place.x, layer().width - popup->width()),
                     std::max(place.y, layer().height - popup->height())};
    while (isPlaceTaken(place) && (place.x < last.x || place.y < last.y))
        place = {std::min(place.x + CASCADE_STEP.x, last.x), std::min(place.y + CASCADE_STEP.y, last.y)};
    return place;
}

} // namespace

Ref<Sprite> MissionPopupManager::setContainer(const Ref<Sprite>& container, int width, int height) {
    layer() = {container, width, height, {}};
    return container;
}

Ref<DisplayObject> MissionPopupManager::show(const Ref<IMediator>& mediator, const Ref<DisplayObject>& popup,
                                             const Task& callback) {
    layer().mediators.push_back(mediator);
    mediator->setView(popup);
    const Point place = placeOf(popup);
    popup->setPosition(place);
    layer().container->addChild(popup);
    layer().places.emplace_back(popup, place);
    AnimationManager::animateViewIn(popup, callback);
    return popup;
}

Ref<DisplayObject> MissionPopupManager::raise(const Mediators& open) {
    for (const Ref<IMediator>& mediator : open)
        setOnTop(mediator->view());
    return open.back()->view();
}

Ref<DisplayObject> MissionPopupManager::removePopup(const Ref<IMediator>& mediator, const Task& callback) {
    Ref<DisplayObject> popup = mediator ? mediator->view() : nullptr;
    if (!popup)
        return nullptr;
    mediator->setView(nullptr);
    std::erase(layer().mediators, mediator);
    std::erase_if(layer().places, [&](const auto& entry) { return entry.first.get() == popup.get(); });
    if (!isInLayer(popup)) {
        callback();
        return popup;
    }

    // It no longer reacts, so it must not swallow what is meant for the board beneath it.
    if (const auto sprite = popup.as<Sprite>())
        sprite->ignorePointer();
    const auto leave = [leaving = popup.get(), callback] {
        leaving->removeFromParent();
        callback();
    };
    AnimationManager::animateViewOut(popup, {popup, leave});
    return popup;
}

void MissionPopupManager::removeAll() {
    for (const Ref<IMediator>& mediator : std::exchange(layer().mediators, {}))
        mediator->setView(nullptr);
    layer().places.clear();
    for (const Ref<DisplayObject>& popup : popups()) {
        popup->removeFromParent();
        popup->retire();
    }
}

void MissionPopupManager::setOnTop(const Ref<DisplayObject>& popup) {
    if (isInLayer(popup))
        popup->parent()->setChildIndex(popup, popup->parent()->numChildren() - 1);
}

MissionPopupManager::Mediators MissionPopupManager::getMediatorsByMission(const Ref<MissionVO>& mission) {
    Mediators found = mediators();
    std::erase_if(found, [&](const Ref<IMediator>& mediator) { return mediator->mission() != mission; });
    return found;
}

MissionPopupManager::Mediators MissionPopupManager::mediators() {
    return layer().mediators;
}

std::vector<Ref<DisplayObject>> MissionPopupManager::popups() {
    if (!layer().container)
        return {};
    return layer().container->children();
}

} // namespace vq
