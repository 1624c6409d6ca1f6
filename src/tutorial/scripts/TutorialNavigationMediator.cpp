/*
 * Leads the player through the categories screen as a chain of states: wait for the screen, pause,
 * explain the market tabs, pause, explain the categories, end. The count that comes with
 * CATEGORIES_RESUMED decides whether the tabs are explained. Timers, bubble clicks and a tab
 * choice move the chain on, and once it has begun, WORLDS_RESUMED or GAMEBOARD_RESUMED ends it.
 */
#include "tutorial/scripts/TutorialNavigationMediator.h"

#include "core/events/AppEventBus.h"
#include "core/stats/AnalyticsConstants.h"
#include "tutorial/layer/TutorialLayerView.h"

namespace vq {

namespace {

using Self = TutorialNavigationMediator;

constexpr Milliseconds PAUSE = 7s;
constexpr Milliseconds LONGEST_HINT = 10s;

// Each pointer rises to its tab from the margin or the gap beside the grid's first row of tiles, so that it covers
// none of their titles.
constexpr Point LEFT_TAB{62, 150};
constexpr Point MIDDLE_TAB{480, 150};
constexpr Point RIGHT_TAB{695, 150};
// Gives the left tab's pointer an angle of 170 and the right tab's 190, while the middle one stays
// at 180.
constexpr int TAB_TILT = 10;
constexpr Point CATEGORY_BELOW_TABS{255, 222};
constexpr Point CATEGORY_WITHOUT_TABS{217, 215};

} // namespace

void TutorialNavigationMediator::displayCurrentState() {
    switch (currentState()) {
    case AWAIT_CATEGORIES:
        return AppEventBus::addOnce(AppEventBus::CATEGORIES_RESUMED, {this, &Self::begin});
    case BEFORE_MARKETS:
        return pauseBeforeMarkets();
    case MARKETS:
        // With one market, begin() enters here directly and this steps on to BEFORE_CATEGORIES, so
        // the player waits 7 s once, not twice.
        return hasMarketTabs() ? showMarkets() : advance();
    case BEFORE_CATEGORIES:
        return pauseBeforeCategories();
    case CATEGORIES:
        return showCategories();
    default:
        return destroy();
    }
}

// The script can end in any state, so calls that have not fired yet are removed here; a leftover
// one would still point at this script.
void TutorialNavigationMediator::destroy() {
    AppEventBus::removeCall(AppEventBus::CATEGORIES_RESUMED, {this, &Self::begin});
    AppEventBus::removeCall(AppEventBus::CATEGORIES_SECTION_TAB_SELECTED, {this, &Self::skipMarkets});
    AppEventBus::removeCall(AppEventBus::WORLDS_RESUMED, {this, &Self::destroy});
    AppEventBus::removeCall(AppEventBus::GAMEBOARD_RESUMED, {this, &Self::destroy});
    TutorialScript::destroy();
}

void TutorialNavigationMediator::begin(const Value& marketCount) {
    m_totalLocations = marketCount.toInt();
    setCurrentState(hasMarketTabs() ? BEFORE_MARKETS : MARKETS);
    AppEventBus::addOnce(AppEventBus::WORLDS_RESUMED, {this, &Self::destroy});
    AppEventBus::addOnce(AppEventBus::GAMEBOARD_RESUMED, {this, &Self::destroy});
}

void TutorialNavigationMediator::pauseBeforeMarkets() {
    AppEventBus::addOnce(AppEventBus::CATEGORIES_SECTION_TAB_SELECTED, {this, &Self::skipMarkets});
    advanceAfter(PAUSE);
}

// Can run during the pause or while the tab hint shows, and either way drops the rest of the part
// about the tabs.
void TutorialNavigationMediator::skipMarkets() {
    setCurrentState(BEFORE_CATEGORIES);
}

void TutorialNavigationMediator::showMarkets() {
    showPointer(POINTING_UP, MIDDLE_TAB);
    showPointer(POINTING_UP + TAB_TILT, RIGHT_TAB);
    showPointer(POINTING_UP - TAB_TILT, LEFT_TAB);
    showHint("Regions", {152, 470}, AnalyticsConstants::TUTORIAL_STEP_13);
}

void TutorialNavigationMediator::pauseBeforeCategories() {
    AppEventBus::removeCall(AppEventBus::CATEGORIES_SECTION_TAB_SELECTED);
    layer().clear();
    advanceAfter(PAUSE);
}

void TutorialNavigationMediator::showCategories() {
    layer().clear();
    if (hasMarketTabs())
        showPointer(POINTING_LEFT, CATEGORY_BELOW_TABS);
    else
        showPointer(POINTING_RIGHT, CATEGORY_WITHOUT_TABS);
    showHint("Sectors", {152, 480}, AnalyticsConstants::TUTORIAL_STEP_14);
}

// A click on the bubble and the 10 s limit both lead to advance(), so a hint that nobody closes
// does not hold up the script.
void TutorialNavigationMediator::showHint(std::string_view topic, Point place, const char* step) {
    layer().setMouseSafezone(std::nullopt);
    flyInBubble(topic, place, {OFF_RIGHT, place.y}, {this, &Self::advance}, {.faceId = HAPPY});
    advanceAfter(LONGEST_HINT);
    report(HALF_COMPLETE, step);
}

} // namespace vq
