#pragma once

#include "missions/popups/IMediator.h"
#include "runtime/display/Sprite.h"

namespace vq {

/// The layer of the mission popups, and the mediators of those that are open. Unlike the common popup layer it has no
/// blocker, and several popups may be open at once.
class MissionPopupManager {
public:
    MissionPopupManager() = delete;

    using Mediators = std::vector<Ref<IMediator>>;
    enum class PreventDuplicate { No, Yes };

    /// Must come before the first popup. The layer is not held, and popups are placed by this size.
    static Ref<Sprite> setContainer(const Ref<Sprite>& container, int width, int height);

    /// Opens a popup, or raises the one that this kind of mediator has open for the mission. The callback runs when a
    /// new popup has flown in.
    template <class Mediator, class Popup>
    static Ref<DisplayObject> addPopup(const Ref<MissionVO>& mission,
                                       PreventDuplicate preventDuplicate = PreventDuplicate::Yes,
                                       const Task& callback = {}) {
        const Mediators open = ofClass<Mediator>(getMediatorsByMission(mission));
        if (preventDuplicate == PreventDuplicate::Yes && !open.empty())
            return raise(open);
        return show(make<Mediator>(mission), make<Popup>(), callback);
    }

    /// Null when the mediator has no popup. The callback runs when the popup has left the layer.
    static Ref<DisplayObject> removePopup(const Ref<IMediator>& mediator, const Task& callback = {});
    /// Takes every popup away at once, also those that are flying out, and reports nothing.
    static void removeAll();
    static void setOnTop(const Ref<DisplayObject>& popup);

    /// Both in order of opening.
    static Mediators getMediatorsByMission(const Ref<MissionVO>& mission);
    template <class Mediator>
    static Mediators getMediatorsByClass() {
        return ofClass<Mediator>(mediators());
    }

    /// The topmost of its class, or null.
    template <class Popup>
    static Ref<Popup> getLastPopupOf() {
        Ref<Popup> last;
        for (const Ref<DisplayObject>& popup : popups()) {
            if (popup.as<Popup>())
                last = popup.as<Popup>();
        }
        return last;
    }

private:
    template <class Mediator>
    static Mediators ofClass(Mediators candidates) {
        std::erase_if(candidates, [](const Ref<IMediator>& mediator) { return !mediator.as<Mediator>(); });
        return candidates;
    }

    static Mediators mediators();
    static std::vector<Ref<DisplayObject>> popups();
    static Ref<DisplayObject> raise(const Mediators& open);
    static Ref<DisplayObject> show(const Ref<IMediator>& mediator, const Ref<DisplayObject>& popup,
                                   const Task& callback);
};

} // namespace vq
