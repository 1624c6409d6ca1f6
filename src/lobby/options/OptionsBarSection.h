#pragma once

#include "runtime/base/Value.h"
#include "ui/views/BaseController.h"

#include <vector>

namespace vq {

class CategoriesNavigationSection;

/// The back button, the settings panel with its sound switches and logout button, the weekend badge and, in the web
/// layout, the button for the categories strip. On the device it lies on the toolbar, in the web layout beneath it.
class OptionsBarSection : public BaseController {
public:
    OptionsBarSection();

    /// Runs by itself when the bar first reaches the stage.
    void resume() override;
    void resign() override;
    void destroy() override;

    Ref<Sprite> missionPanelHolder() const;

private:
    struct Subscription {
        Ref<EventDispatcher> source;
        const char* type;
        Listener listener;
    };

    void handleFirstAdded();
    void buildCategoriesStrip();
    void listen(const Ref<EventDispatcher>& source, const char* type, void (OptionsBarSection::*handler)());
    void setShown(const char* childName, bool shown);

    void loadSoundChoices();
    void showSoundChoices();
    void applyMusicChoice();
    void applyEffectsChoice();
    void toggleMusic();
    void toggleEffects();
    void handleSoundStateUpdate();

    void toggleSettingsPanel();
    void handleStagePress(Event& event);
    void stopWatchingStage();
    void playHoverSound();
    void handleLogoutClick();

    void handleLobbyClick();
    void handleStateChange();
    void toggleCategoriesStrip();
    void setCategoriesStripShown(bool shown);
    void showWeekendMode();

    Ref<Sprite> m_skin;
    Ref<CategoriesNavigationSection> m_categoriesStrip;
    std::vector<Subscription> m_subscriptions;
    bool m_isMusicOn = true;
    bool m_areEffectsOn = true;
    double m_lastLobbyClickTime = 0;
};

} // namespace vq
