#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class MissionsMediator;

/// The missions of one login, as the game section sees them: the view is the layer of their popups, and it hangs the
/// panel in the holder that it is given. It stays empty while the missions are switched off or the tutorial runs.
class MissionsSection : public Sprite {
public:
    /// Sent when `panelBottom` may have changed.
    static constexpr const char* PANEL_RESIZED = "missionsPanelResized";

    explicit MissionsSection(const Ref<Sprite>& panelHolder);

    /// Call it once the world is loaded. Calling it again changes nothing.
    void activate();
    /// Closes the popups, removes the panel and empties the model.
    void destroy();

    /// The y down to which the panel and its tab reach once they are at rest; 0 without a panel.
    double panelBottom() const;

private:
    void followTutorial();
    void handleTutorialChange();
    void open();
    void close();
    void announceSize();

    Weak<Sprite> m_panelHolder;
    Ref<MissionsMediator> m_mediator;
};

} // namespace vq
