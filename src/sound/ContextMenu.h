#pragma once

#include "runtime/base/EventDispatcher.h"

#include <algorithm>

namespace vq {

/// A menu of one entry and none of the platform's own. It sends `Event::SELECT` when the entry is chosen.
class ContextMenu : public EventDispatcher {
public:
    std::string caption;

    void choose() { dispatchEvent(Event(Event::SELECT)); }

    void attachTo(EventDispatcher& view) { m_views.emplace_back(&view); }
    bool isAttachedTo(const EventDispatcher& view) const {
        return std::find(m_views.begin(), m_views.end(), &view) != m_views.end();
    }

private:
    std::vector<Weak<EventDispatcher>> m_views;
};

} // namespace vq
