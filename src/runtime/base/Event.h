#pragma once

#include "runtime/base/Callback.h"

#include <string>
#include <string_view>

namespace vq {

class EventDispatcher;

enum class Bubbles { No, Yes };

/// A notice with a text type. Events are plain values: `dispatchEvent(Event(Event::CHANGE))`.
class Event {
public:
    static constexpr const char* CHANGE = "change";
    static constexpr const char* SELECT = "select";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    /// Sent 30 times a second to every dispatcher that has a listener for it, on the stage or not.
    static constexpr const char* ENTER_FRAME = "enterFrame";

    explicit Event(std::string_view type, Bubbles bubbles = Bubbles::No) : m_type(type), m_bubbles(bubbles) {}
    virtual ~Event() = default;

    const std::string& type() const { return m_type; }
    bool bubbles() const { return m_bubbles == Bubbles::Yes; }
    /// Who dispatched the event; it stays the same while the event bubbles.
    EventDispatcher* target() const { return m_target; }
    /// Whose listener is running.
    EventDispatcher* currentTarget() const { return m_currentTarget; }

    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(m_target);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(m_currentTarget);
    }

    /// The current node's other listeners still run; its ancestors' do not.
    void stopPropagation() { m_isStopped = true; }
    void stopImmediatePropagation() { m_isStopped = m_isStoppedAtOnce = true; }

private:
    friend class EventDispatcher;

    std::string m_type;
    Bubbles m_bubbles;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
    bool m_isStopped = false;
    bool m_isStoppedAtOnce = false;
};

using Listener = Handler<Event&>;

} // namespace vq
