/*
 * Gives lobby screens two services: a refresh when the universe has changed, and clues for a
 * beginner who sits idle. The refresh compares a stored stamp with the present one. For the clues
 * an idle timer of 20 seconds calls handleIdle, which raises a counter, shows the clue of that
 * number and starts a second timer that takes it away after ten seconds. A click on a clue comes
 * back as an event that is reported and may let the screen choose for the player.
 */
#include "lobby/LobbyScreen.h"

#include "core/ActivityEvent.h"
#include "core/ActivityManager.h"
#include "core/config/Config.h"
#include "core/events/EventWithData.h"
#include "core/stats/Report.h"
#include "core/text/Lexicon.h"
#include "data/model/EvolutionModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/tween/Tween.h"
#include "sound/SoundAssets.h"
#include "ui/animation/AnimationManager.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/controls/Button.h"
#include "ui/tooltips/TooltipActivity.h"
#include "ui/widgets/TutorialPointer.h"

namespace vq {

namespace {

constexpr auto IDLE_TIME = 20s;
constexpr auto CLUE_TIME = 10s;
constexpr int LAST_BEGINNER_GROUP = 2;
constexpr double BUBBLE_ARROW_OFFSET = 0.8;
constexpr double BUBBLE_FADE_SECONDS = 2;
constexpr int POINTING_LEFT = 90;
constexpr Point CLUE_EXIT{-300, 0};
constexpr int STEP_SHOWN = 1;
constexpr int STEP_CLICKED = 2;

/// The universe's own stamp counts whole seconds, so it misses a level reached in the second of the last change.
std::string universeStamp() {
    return Universe::shared().lastUpdate() + "/" + std::to_string(Universe::shared().currentLevelID());
}

} // namespace

LobbyScreen::LobbyScreen(double width, double height, const ClueNames& clueNames)
    : BaseController(width, height),
      m_clueNames(clueNames),
      m_clueCount(Config::Instance().getValueFor(clueNames.counterSetting, 0).toInt()),
      m_clueTimer(CLUE_TIME, {this, &LobbyScreen::handleClueTimeEnded}, Timer::ONCE) {}

ControllerContainerStack* LobbyScreen::sectionStack() const {
    return dynamic_cast<ControllerContainerStack*>(rootContainer());
}

void LobbyScreen::playLobbyMusic(int fadeMilliseconds) {
    SoundAssets::playFaded(SoundAssets::LOBBY_BG, SoundAssets::MUSIC_GROUP, fadeMilliseconds, SoundAssets::ENDLESS, 0,
                           SoundAssets::Replay::Avoid);
}

void LobbyScreen::followUniverse() {
    // Catches up on changes made while nobody was listening.
    refreshWhenChanged();
    for (const char* type : {Event::CHANGE, Universe::EVENT_LEVEL_CHANGED})
        Universe::shared().addEventListener(type, {this, &LobbyScreen::refreshWhenChanged});
}

void LobbyScreen::stopFollowingUniverse() {
    for (const char* type : {Event::CHANGE, Universe::EVENT_LEVEL_CHANGED})
        Universe::shared().removeEventListener(type, {this, &LobbyScreen::refreshWhenChanged});
}

void LobbyScreen::markUniverseSeen() {
    m_universeStamp = universeStamp();
}

void LobbyScreen::refreshWhenChanged() {
    // One change can raise both events that followUniverse listens to. The second then finds an
    // equal stamp and does not refresh again.
    if (m_universeStamp == universeStamp())
        return;
    // Stored before the refresh, so that an event raised from within refresh() does not start
    // another one.
    markUniverseSeen();
    refresh();
}

bool LobbyScreen::needsClues() const {
    const Ref<EvolutionVO> level = EvolutionModel::instance().current();
    // Clues are for a player in one of the first groups who owns nothing yet and is not in the
    // tutorial. A missing level means no clues.
    return m_clueCount <= CLUE_TYPE_HELP_CHOOSE && level && level->lgId <= LAST_BEGINNER_GROUP &&
           TutorialModel::instance().state() == TutorialModel::STATE_INACTIVE &&
           GameBoardModel::instance().portfolioAssetsCounter() == 0;
}

void LobbyScreen::updateClueWatch() {
    ActivityManager::reset();
    if (!allowsClues() || !needsClues()) {
        stopClueWatch();
        return;
    }
    ActivityManager::addTimerAndListener(m_clueNames.idleTimer, IDLE_TIME, {this, &LobbyScreen::handleIdle});
    addEventListener(EVENT_CLUE_CLICK, {this, &LobbyScreen::handleClueClick});
}

void LobbyScreen::stopClueWatch() {
    ActivityManager::removeTimerAndListener(m_clueNames.idleTimer, {this, &LobbyScreen::handleIdle});
    removeEventListener(EVENT_CLUE_CLICK, {this, &LobbyScreen::handleClueClick});
    hideClue();
    m_clueTimer.stop();
}

void LobbyScreen::handleIdle(ActivityEvent& event) {
    if (event.action != ActivityManager::START) {
        hideClue();
        // The player is active again. A display timer left running could cut short a clue shown
        // later.
        m_clueTimer.stop();
        return;
    }
    Config::Instance().addValue(m_clueNames.counterSetting, ++m_clueCount);
    // The counter is raised and stored before this check, so the idle spell after the last clue
    // shows nothing but carries the count past the limit, and needsClues answers false from then
    // on.
    if (m_clueCount > CLUE_TYPE_HELP_CHOOSE)
        return;
    showClue(m_clueCount);
    m_clueTimer.restart();
    const bool isFirst = m_clueCount == CLUE_TYPE_CALL_FOR_ACTION;
    reportClue(isFirst ? "Clue call for action shown" : "Clue help choose shown", STEP_SHOWN);
}

// Only the clue's own idle timer starts again: the player has done nothing, and the advert waits for the player.
void LobbyScreen::handleClueTimeEnded() {
    // The timer may end after the screen has been left, when the idle timer must not be started
    // again.
    if (!m_isResumed)
        return;
    hideClue();
    ActivityManager::restartActivityTimer(m_clueNames.idleTimer);
}

void LobbyScreen::showClue(int type) {
    hideClue();
    // The previous clue is gone even when the type is unknown.
    if (type != CLUE_TYPE_CALL_FOR_ACTION && type != CLUE_TYPE_HELP_CHOOSE)
        return;
    const ClueLayout layout = layOutClue(type);
    m_clueLayer = addChild(make<Sprite>());
    if (layout.speaker)
        m_clueLayer->addChild(layout.speaker);
    addClueBubble(type, layout.bubble);

    m_clueLayer->addEventListener(
        PointerEvent::CLICK,
        {this, [this, type](Event& click) {
             // The action flag is true only when the click hit a button, and handleClueClick uses
             // it to tell accepting the help from merely touching the clue.
             const Value data = Value::record({{"action", click.targetAs<Button>() != nullptr}, {"type", type}});
             dispatchEvent(EventWithData(EVENT_CLUE_CLICK, data, Bubbles::Yes));
         }});
    // The pointer waits until the clue has flown in. Its place is captured by value, because the
    // layout is a local that no longer exists by then.
    const Task arrived =
        layout.pointer ? Task{this, [this, place = *layout.pointer] { addCluePointer(place); }} : Task{};
    AnimationManager::flyViewFrom(m_clueLayer, layout.origin.x, layout.origin.y, arrived);
}

void LobbyScreen::addClueBubble(int type, Point anchor) {
    const std::string group = m_clueNames.lexiconGroup;
    const bool offersHelp = type == CLUE_TYPE_HELP_CHOOSE;
    const auto data =
        make<TooltipData>(Lexicon::get(group + (offersHelp ? "HELP_CHOOSE_TEXT" : "CALL_FOR_ACTION_TEXT")));
    data->direction = TooltipData::RIGHT;
    data->offset = BUBBLE_ARROW_OFFSET;
    data->position = anchor;
    data->closeButtonVisible = true;
    // The call for action gets no button, so a click on it never counts as accepting help.
    if (offersHelp)
        data->actionButtonLabel = Lexicon::get(group + "HELP_CHOOSE_BUTTON_LABEL");
    make<TooltipActivity>(m_clueLayer)->show(*data, BUBBLE_FADE_SECONDS);
}

void LobbyScreen::addCluePointer(Point place) {
    m_cluePointer = m_clueLayer->addChild(make<TutorialPointer>(POINTING_LEFT, place.x, place.y));
}

void LobbyScreen::hideClue() {
    // Clearing the member first makes a second call return at once and lets showClue build a new
    // layer while the old one is still flying out.
    const Ref<Sprite> layer = std::exchange(m_clueLayer, nullptr);
    if (!layer)
        return;
    if (const Ref<DisplayObject> pointer = std::exchange(m_cluePointer, nullptr))
        pointer->removeFromParent();
    // A click on the departing clue must not be reported or make a choice.
    layer->ignorePointer();
    // Stops a flight in that may still be running, since its arrival would add a pointer to
    // m_clueLayer, which is null by now.
    removeTweens(*layer);
    AnimationManager::flyViewTo(layer, CLUE_EXIT.x, CLUE_EXIT.y, {layer, &Sprite::removeFromParent});
}

void LobbyScreen::handleClueClick(EventWithData& event) {
    if (event.data["type"].toInt() == CLUE_TYPE_CALL_FOR_ACTION) {
        reportClue("Clue call for action clicked", STEP_CLICKED);
    } else if (event.data["action"]) {
        // Only this case acts for the player; the other two just report the click.
        reportClue("Clue help choose action clicked", STEP_CLICKED);
        chooseForPlayer();
    } else {
        reportClue("Clue help choose clicked", STEP_CLICKED);
    }
    ActivityManager::reset();
}

void LobbyScreen::reportClue(const char* action, int step) const {
    const char* label = m_clueNames.analyticsLabel;
    reportStep({"Game actions", action, label, step}, Value::record({{"type", label}, {"id", step}}));
}

} // namespace vq
