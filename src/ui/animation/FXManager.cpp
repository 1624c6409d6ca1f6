/*
 * Shows queued effects one at a time on a layer, above a transparent sheet that is on the layer
 * only while an effect is. The queue is global state, and its first entry is the effect to show;
 * add() and remove() change the list and then let showHead() bring the layer into line with it.
 */
#include "ui/animation/FXManager.h"

#include "runtime/base/Globals.h"
#include "runtime/base/Numbers.h"

#include <algorithm>

namespace vq {

namespace {

struct EffectQueue {
    Weak<Sprite> layer;
    Ref<Sprite> sheet;
    Ref<DisplayObject> active;
    std::vector<Ref<DisplayObject>> waiting;
};

void showHead() {
    EffectQueue& queue = global<EffectQueue>();
    const Ref<DisplayObject> head = FXManager::getFxAt(0);
    if (head == queue.active || !queue.layer)
        return;
    // The new head is recorded before the old one is taken off, because that removal may call back
    // into the queue and reach this function again.
    const Ref<DisplayObject> previous = std::exchange(queue.active, head);
    if (previous && previous->parent() == queue.layer)
        previous->removeFromParent();
    if (head != queue.active) // The effect that left has changed the queue.
        return;
    if (!head)
        return queue.sheet->removeFromParent();
    // Adding the sheet first and the effect second keeps the effect on top.
    queue.layer->addChild(queue.sheet);
    queue.layer->addChild(head);
}

} // namespace

Ref<Sprite> FXManager::setContainer(Ref<Sprite> container, double width, double height) {
    container->setMouseEnabled(false);
    const auto sheet = make<Sprite>();
    sheet->graphics().beginFill(0, 0).drawRect(0, 0, toInt(width), toInt(height)).endFill();
    sheet->ignorePointer();
    // Replaces the whole queue, so effects added before this call are dropped.
    global<EffectQueue>() = {container, sheet, nullptr, {}};
    return container;
}

Ref<DisplayObject> FXManager::add(Ref<DisplayObject> fx) {
    if (fx) {
        global<EffectQueue>().waiting.push_back(fx);
        showHead();
    }
    return fx;
}

Ref<DisplayObject> FXManager::remove(Ref<DisplayObject> fx) {
    if (!fx)
        return fx;
    auto& waiting = global<EffectQueue>().waiting;
    // Takes out one entry only, so an effect that was added twice stays queued once.
    if (const auto found = std::ranges::find(waiting, fx); found != waiting.end())
        waiting.erase(found);
    showHead();
    return fx;
}

bool FXManager::blocked() {
    const EffectQueue& queue = global<EffectQueue>();
    return queue.layer && queue.sheet->parent();
}

DisplayObject* FXManager::getFxAt(int index) {
    const auto& waiting = global<EffectQueue>().waiting;
    return index >= 0 && index < std::ssize(waiting) ? waiting[index].get() : nullptr;
}

// The effect on show stays there until the next one is added or removed.
void FXManager::clear() {
    global<EffectQueue>().waiting.clear();
}

} // namespace vq
