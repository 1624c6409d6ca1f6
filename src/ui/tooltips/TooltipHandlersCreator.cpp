/*
 * Turns the pointer's coming and going over registered views into delayed show and hide requests
 * to the TooltipManager. One shared registry pairs each target with its record, and the two public
 * functions pass on to it. A target is held weakly, so being registered does not keep a view
 * alive.
 */
#include "ui/tooltips/TooltipHandlersCreator.h"

#include "runtime/base/Globals.h"
#include "runtime/display/PointerEvent.h"
#include "ui/tooltips/TooltipManager.h"

#include <algorithm>

namespace vq {

namespace {

// Both delays run on the manager's one timer, so the later request wins. A pointer that enters at
// 0 ms and leaves at 200 ms turns the show due at 500 ms into a hide at 300 ms.
constexpr Milliseconds SHOW_DELAY = 500ms;
constexpr Milliseconds HIDE_DELAY = 100ms;

class HoverRegistry : public Object {
public:
    void add(DisplayObject& target, Ref<TooltipData> data) {
        // Entries whose target has died are swept out here, as nothing else removes them.
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.target; });
        if (find(&target) != m_entries.end())
            return;
        m_entries.push_back({&target, std::move(data)});
        target.addEventListener(PointerEvent::ROLL_OVER, {this, &HoverRegistry::handleRollOver});
        target.addEventListener(PointerEvent::ROLL_OUT, {this, &HoverRegistry::handleRollOut});
    }

    void remove(DisplayObject& target) {
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.target.get() == &target; });
        target.removeEventListener(PointerEvent::ROLL_OVER, {this, &HoverRegistry::handleRollOver});
        target.removeEventListener(PointerEvent::ROLL_OUT, {this, &HoverRegistry::handleRollOut});
    }

private:
    struct Entry {
        Weak<EventDispatcher> target;
        Ref<TooltipData> data;
    };

    std::vector<Entry>::iterator find(const EventDispatcher* target) {
        return std::ranges::find_if(m_entries, [&](const Entry& entry) { return entry.target.get() == target; });
    }

    void handleRollOver(Event& event) {
        // The current target is the view that holds the listener, even when the pointer is over
        // one of its children.
        if (const auto entry = find(event.currentTarget()); entry != m_entries.end())
            TooltipManager::getInstance().show(entry->data, SHOW_DELAY);
    }

    void handleRollOut() { TooltipManager::getInstance().hide(HIDE_DELAY); }

    std::vector<Entry> m_entries;
};

} // namespace

void TooltipHandlersCreator::registerListenersFor(DisplayObject* target, Ref<TooltipData> data) {
    if (target)
        global<HoverRegistry>().add(*target, std::move(data));
}

void TooltipHandlersCreator::unregisterListenersFor(DisplayObject* target) {
    if (target)
        global<HoverRegistry>().remove(*target);
}

} // namespace vq
