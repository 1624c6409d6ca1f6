/*
 * Keeps the views in the order they came on top and tells listeners about changes. Registering
 * appends a view, and unregistering, by call or by leaving the stage, takes it out. Entries are
 * weak, so both first drop views that no longer exist. Events go out after the list has changed,
 * so listeners see the new state.
 */
#include "core/ViewStackManager.h"

#include "runtime/base/Globals.h"

#include <algorithm>

namespace vq {

ViewStackManager& ViewStackManager::instance() {
    return global<ViewStackManager>();
}

void ViewStackManager::registerView(EventDispatcher* view, Options options) {
    dropGoneViews();
    // A view that is already last keeps its entry and its first options, and nothing is announced.
    if (!view || (!m_entries.empty() && m_entries.back().view == view))
        return;
    // Taking the view out quietly lets a move to the top send one stack change instead of two, and
    // removes its old listener before a new one is added.
    unregisterView(view, Dispatch::No);
    m_entries.push_back({view, options.transparent});
    if (options.autoUnregister)
        view->addEventListener(Event::REMOVED_FROM_STAGE, {this, &ViewStackManager::handleRemovedFromStage});

    announce(ViewStackEvent::STACK_CHANGE);
    if (!options.transparent)
        announce(ViewStackEvent::TOP_CHANGE);
}

EventDispatcher* ViewStackManager::unregisterView(EventDispatcher* view, Dispatch dispach) {
    dropGoneViews();
    const auto entry = std::ranges::find_if(m_entries, [&](const Entry& each) { return each.view == view; });
    if (entry == m_entries.end())
        return nullptr;
    const bool wasTop = entry + 1 == m_entries.end() && !entry->transparent;
    m_entries.erase(entry);
    // Without this a view taken out by hand would still report when it leaves the stage.
    view->removeEventListener(Event::REMOVED_FROM_STAGE, {this, &ViewStackManager::handleRemovedFromStage});

    if (dispach == Dispatch::Yes) {
        announce(ViewStackEvent::STACK_CHANGE);
        if (wasTop)
            announce(ViewStackEvent::TOP_CHANGE);
    }
    return view;
}

// Searches from the top down: with an opaque map, an opaque popup and a transparent hint above
// them, the popup is the answer.
EventDispatcher* ViewStackManager::topView() const {
    const auto top = std::find_if(m_entries.rbegin(), m_entries.rend(),
                                  [](const Entry& each) { return each.view && !each.transparent; });
    return top == m_entries.rend() ? nullptr : top->view.get();
}

std::vector<EventDispatcher*> ViewStackManager::stack() const {
    std::vector<EventDispatcher*> views;
    for (const Entry& entry : m_entries) {
        // This method is const and drops nothing, so it skips views that have gone since the last
        // cleanup.
        if (entry.view)
            views.push_back(entry.view);
    }
    return views;
}

void ViewStackManager::handleRemovedFromStage(Event& event) {
    unregisterView(event.currentTarget());
}

void ViewStackManager::dropGoneViews() {
    std::erase_if(m_entries, [](const Entry& entry) { return !entry.view; });
}

void ViewStackManager::announce(std::string_view type) {
    // The stack and the top view are read afresh for each event, so a second event reflects what
    // listeners of the first one changed.
    dispatchEvent(ViewStackEvent(type, stack(), topView()));
}

} // namespace vq
