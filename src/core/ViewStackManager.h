#pragma once

#include "core/ViewStackEvent.h"

namespace vq {

/// The ordered registry of the views that came on top. It tells a board whether a popup covers it, and holds no view.
class ViewStackManager : public EventDispatcher {
public:
    struct Options {
        /// The view leaves the registry when it leaves the stage.
        bool autoUnregister = true;
        /// The view never counts as the top one.
        bool transparent = false;
    };

    enum class Dispatch { No, Yes };

    static ViewStackManager& instance();

    /// Puts the view on top, also when it stands lower already.
    void registerView(EventDispatcher* view) { registerView(view, Options()); }
    void registerView(EventDispatcher* view, Options options);
    /// Gives the view back, or null when it was not registered.
    EventDispatcher* unregisterView(EventDispatcher* view, Dispatch dispach = Dispatch::Yes);

    EventDispatcher* topView() const;
    /// Bottom first.
    std::vector<EventDispatcher*> stack() const;

private:
    friend struct Maker;
    ViewStackManager() = default;

    struct Entry {
        Weak<EventDispatcher> view;
        bool transparent;
    };

    void handleRemovedFromStage(Event& event);
    void dropGoneViews();
    void announce(std::string_view type);

    std::vector<Entry> m_entries;
};

} // namespace vq
