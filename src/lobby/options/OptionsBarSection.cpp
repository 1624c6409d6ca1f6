/*
 * Runs the options bar on one loaded skin: listeners on its named children call small handlers,
 * which show or hide other children. `resume` attaches most listeners through `listen`, which
 * records them in `m_subscriptions`, and `resign` takes them off again. The sound choices live in
 * `LocalStore`; two flags mirror them, the switches show the flags, and the sound groups are muted
 * or unmuted to match. The categories strip is built in the web layout only, so
 * `handleStateChange` and `destroy` test its pointer first.
 */
#include "lobby/options/OptionsBarSection.h"

#include "core/ActivityManager.h"
#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "core/stats/Report.h"
#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "lobby/WeekendNotice.h"
#include "lobby/categories/CategoriesNavigationSection.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalStore.h"
#include "sound/SoundAssets.h"
#include "sound/SoundOptions.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/tooltips/TooltipData.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

constexpr double HEIGHT = 30;
constexpr double DEVICE_Y = 5;
constexpr double WEB_Y = 54;
constexpr double LOBBY_CLICK_GAP_MS = 1000;

void setGroupAudible(const char* group, bool audible) {
    if (audible)
        SoundAssets::unmute(group);
    else
        SoundAssets::mute(group);
}

} // namespace

OptionsBarSection::OptionsBarSection() : BaseController(DESIGN_WIDTH, HEIGHT) {
    const bool mobile = Config::isMobile();
    // The skin has to come first: `setShown`, the strip and the weekend badge all look up its
    // children.
    m_skin = addChild(makeSymbol(mobile ? "asset_OptionsBar" : "asset_OptionsBar_web"));
    m_skin->setY(mobile ? DEVICE_Y : WEB_Y);
    m_skin->setMouseEnabled(false);
    setMouseEnabled(false);
    // These start hidden, and the state changes and toggles bring them up later. A layout may lack
    // some of them, which `setShown` tolerates.
    for (const char* name : {"categoriesPanel", "closeGotoBtn", "settingsPanel", "lobbyBtn", "gotoBtn"})
        setShown(name, false);
    if (!mobile)
        buildCategoriesStrip();
    showWeekendMode();

    // The world map starts its music before the bar reaches the stage.
    loadSoundChoices();
    addEventListener(Event::ADDED_TO_STAGE, {this, &OptionsBarSection::handleFirstAdded});
}

// The strip gets its background here but no parent; `setCategoriesStripShown` puts it into the
// panel when it is wanted.
void OptionsBarSection::buildCategoriesStrip() {
    m_categoriesStrip = make<CategoriesNavigationSection>();
    m_categoriesStrip->setBackground(m_skin->child<Sprite>("categoriesPanel.bg"));
}

void OptionsBarSection::handleFirstAdded() {
    // Removed at once, so that taking the bar off the stage and putting it back does not run this
    // again.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &OptionsBarSection::handleFirstAdded});
    SoundAssets::storeGlobalVolume(1);
    loadSoundChoices();
    resume();
}

void OptionsBarSection::resume() {
    // Clears an earlier `resume`, so that two calls in a row do not record each listener twice.
    resign();
    listen(&Model::shared(), Model::GAME_SECTION_EVENT_STATE_CHANGED, &OptionsBarSection::handleStateChange);
    listen(&Universe::shared(), Universe::EVENT_GEOLOCATION_VOLATILE_DATA_CHANGE, &OptionsBarSection::showWeekendMode);

    // `findChild` gives null for a missing child and `listen` then skips it, so one list of names
    // serves both layouts.
    const auto onClick = [this](const char* name, void (OptionsBarSection::*handler)()) {
        listen(m_skin->findChild(name), PointerEvent::CLICK, handler);
    };
    onClick("settingsBtn", &OptionsBarSection::toggleSettingsPanel);
    onClick("settingsPanel.musicOn", &OptionsBarSection::toggleMusic);
    onClick("settingsPanel.musicOff", &OptionsBarSection::toggleMusic);
    onClick("settingsPanel.soundFXOn", &OptionsBarSection::toggleEffects);
    onClick("settingsPanel.soundFXOff", &OptionsBarSection::toggleEffects);
    onClick("settingsPanel.logoutBtn", &OptionsBarSection::handleLogoutClick);
    onClick("gotoBtn", &OptionsBarSection::toggleCategoriesStrip);
    onClick("closeGotoBtn", &OptionsBarSection::toggleCategoriesStrip);
    onClick("lobbyBtn", &OptionsBarSection::handleLobbyClick);
    listen(m_skin->child("settingsBtn"), PointerEvent::MOUSE_OVER, &OptionsBarSection::playHoverSound);
    listen(m_skin->child("settingsPanel"), PointerEvent::MOUSE_OVER, &OptionsBarSection::playHoverSound);

    // Registered with the bus and not in `m_subscriptions`, so `resign` has to remove it
    // separately.
    AppEventBus::addOnce(AppEventBus::UPDATE_SOUND_STATE, {this, &OptionsBarSection::handleSoundStateUpdate});
    // The weekend flag may have changed while the bar was resigned and not listening.
    showWeekendMode();
}

void OptionsBarSection::resign() {
    // The member is emptied before the loop starts, so the loop walks a list of its own and a
    // repeated call finds nothing to remove.
    for (const Subscription& subscription : std::exchange(m_subscriptions, {}))
        subscription.source->removeEventListener(subscription.type, subscription.listener);
    AppEventBus::removeCall(AppEventBus::UPDATE_SOUND_STATE, {this, &OptionsBarSection::handleSoundStateUpdate});
    // This listener is added by a click on the settings button, outside `m_subscriptions`, and
    // would otherwise outlast the bar's activity.
    stopWatchingStage();
}

void OptionsBarSection::destroy() {
    resign();
    // Still attached if the bar never reached the stage.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &OptionsBarSection::handleFirstAdded});
    if (m_categoriesStrip)
        m_categoriesStrip->destroy();
}

Ref<Sprite> OptionsBarSection::missionPanelHolder() const {
    return m_skin->child<Sprite>("missionPanelHolder");
}

/// Skips a source that this layout's skin lacks.
void OptionsBarSection::listen(const Ref<EventDispatcher>& source, const char* type,
                               void (OptionsBarSection::*handler)()) {
    if (!source)
        return;
    const Listener listener{this, handler};
    source->addEventListener(type, listener);
    // Removal needs the same source, type and listener as the adding did, so all three are kept.
    m_subscriptions.push_back({source, type, listener});
}

void OptionsBarSection::setShown(const char* childName, bool shown) {
    if (const Ref<DisplayObject> view = m_skin->findChild(childName))
        view->setVisible(shown);
}

void OptionsBarSection::loadSoundChoices() {
    LocalStore store(SoundOptions::STORE);
    // If either key is missing, both are written as on. `handleSoundStateUpdate` then finds a
    // stored value and does not return early.
    if (store.get(SoundOptions::MUSIC_KEY).isNull() || store.get(SoundOptions::EFFECTS_KEY).isNull()) {
        store.set(SoundOptions::MUSIC_KEY, true);
        store.set(SoundOptions::EFFECTS_KEY, true);
    }
    handleSoundStateUpdate();
    // The call above sets the flags and switches but mutes nothing, so the sound groups are
    // brought into line here.
    applyMusicChoice();
    applyEffectsChoice();
}

/// Leaves the volumes alone: the tutorial's sound button, which sends this notice, has set them already.
void OptionsBarSection::handleSoundStateUpdate() {
    const LocalStore store(SoundOptions::STORE);
    if (store.get(SoundOptions::MUSIC_KEY).isNull())
        return;
    m_isMusicOn = store.get(SoundOptions::MUSIC_KEY).isTruthy();
    m_areEffectsOn = store.get(SoundOptions::EFFECTS_KEY).isTruthy();
    SoundAssets::setMusicActive(m_isMusicOn); // Or the next level-up popup would fade muted music in again.
    showSoundChoices();
}

void OptionsBarSection::showSoundChoices() {
    // Each setting has one switch per state; the one for the current state is shown and its
    // partner hidden.
    setShown("settingsPanel.musicOn", m_isMusicOn);
    setShown("settingsPanel.musicOff", !m_isMusicOn);
    setShown("settingsPanel.soundFXOn", m_areEffectsOn);
    setShown("settingsPanel.soundFXOff", !m_areEffectsOn);
}

void OptionsBarSection::applyMusicChoice() {
    setGroupAudible(SoundAssets::MUSIC_GROUP, m_isMusicOn);
    // `toggleMusic` does not pass through `handleSoundStateUpdate`, so the flag in `SoundAssets`
    // has to be set here as well.
    SoundAssets::setMusicActive(m_isMusicOn);
}

void OptionsBarSection::applyEffectsChoice() {
    setGroupAudible(SoundAssets::SOUNDFX_GROUP, m_areEffectsOn);
}

void OptionsBarSection::toggleMusic() {
    ActivityManager::reset();
    m_isMusicOn = !m_isMusicOn;
    showSoundChoices();
    LocalStore(SoundOptions::STORE).set(SoundOptions::MUSIC_KEY, m_isMusicOn);
    applyMusicChoice();

    // The flag has been flipped by now, so this is the new state: a click that turns the music off
    // reports 0.
    const int onOff = m_isMusicOn ? 1 : 0;
    reportStep({"Navigation", "Sound button", "on/off", onOff}, Value::record({{"on_off", onOff}}));
}

void OptionsBarSection::toggleEffects() {
    ActivityManager::reset();
    m_areEffectsOn = !m_areEffectsOn;
    showSoundChoices();
    LocalStore(SoundOptions::STORE).set(SoundOptions::EFFECTS_KEY, m_areEffectsOn);
    applyEffectsChoice();
}

void OptionsBarSection::toggleSettingsPanel() {
    setShown("settingsPanel", !m_skin->child("settingsPanel")->visible());
    // Watches for presses elsewhere, so that `handleStagePress` can close the panel.
    stage()->addEventListener(PointerEvent::MOUSE_DOWN, {this, &OptionsBarSection::handleStagePress});
}

void OptionsBarSection::handleStagePress(Event& event) {
    const DisplayObject* target = event.targetAs<DisplayObject>();
    // A press comes before its click. If pressing the settings button closed the panel here, the
    // click that follows would open it again.
    if (m_skin->child<Sprite>("settingsBtn")->contains(target) ||
        m_skin->child<Sprite>("settingsPanel")->contains(target))
        return;
    setShown("settingsPanel", false);
    stopWatchingStage();
}

void OptionsBarSection::stopWatchingStage() {
    // Asks for the current stage and not the bar's own, which is null once the bar is off it.
    if (Stage* screen = Stage::current())
        screen->removeEventListener(PointerEvent::MOUSE_DOWN, {this, &OptionsBarSection::handleStagePress});
}

void OptionsBarSection::playHoverSound() {
    SoundAssets::play(SoundAssets::WORLD_OVER);
}

void OptionsBarSection::handleLogoutClick() {
    // Bubbles up so that a parent of the bar can act on it; nothing is logged out here.
    dispatchEvent(Event(Shell::LOGOUT, Bubbles::Yes));
}

void OptionsBarSection::handleLobbyClick() {
    ActivityManager::reset();
    // Drops clicks that follow an accepted one too closely. After one at 5000 ms, a click at 5800
    // is ignored and one at 6001 goes through. An ignored click does not restart the gap.
    if (elapsedMilliseconds() - m_lastLobbyClickTime <= LOBBY_CLICK_GAP_MS)
        return;
    make<LocalActionNavigateBack>();
    m_lastLobbyClickTime = elapsedMilliseconds();
}

void OptionsBarSection::handleStateChange() {
    const int state = Model::shared().getGameSectionState();
    // States above the world map have a screen to go back to. On the map itself the label is shown
    // and the button hidden.
    const bool canGoBack = state > Model::GAME_SECTION_STATE_WORLDS;
    setShown("lobbyBtn", canGoBack);
    setShown("marketsLabel", !canGoBack);
    if (!m_categoriesStrip)
        return;
    // Has to come before the next line: hiding the strip shows `gotoBtn`, which is then kept for
    // the game board only.
    setCategoriesStripShown(false);
    setShown("gotoBtn", state == Model::GAME_SECTION_STATE_GAME_BOARD);
}

void OptionsBarSection::toggleCategoriesStrip() {
    ActivityManager::reset();
    // Having a parent means that the strip is on show, so no separate flag is needed.
    setCategoriesStripShown(!m_categoriesStrip->parent());
}

void OptionsBarSection::setCategoriesStripShown(bool shown) {
    const auto panel = m_skin->child<Sprite>("categoriesPanel");
    panel->setVisible(shown);
    if (shown)
        panel->addChild(m_categoriesStrip);
    else
        m_categoriesStrip->removeFromParent();
    // The two buttons swap places, so that the bar offers either opening or closing, not both.
    setShown("gotoBtn", !shown);
    setShown("closeGotoBtn", shown);
}

void OptionsBarSection::showWeekendMode() {
    const Ref<DisplayObject> badge = m_skin->child("weekendMode");
    badge->setVisible(Universe::shared().weekendMode());
    // The tooltip follows the badge, so a hidden badge gives up its listeners.
    if (badge->visible())
        TooltipHandlersCreator::registerListenersFor(badge, make<TooltipData>(WEEKEND_NOTICE));
    else
        TooltipHandlersCreator::unregisterListenersFor(badge);
}

} // namespace vq
