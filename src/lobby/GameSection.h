#pragma once

#include "core/Shell.h"
#include "lobby/game/StackPlace.h"
#include "runtime/base/Timer.h"
#include "ui/views/BaseController.h"

namespace vq {

class AutoSale;
class BottomStrip;
class CategorySection;
class ControllerContainerStack;
class HostingPage;
class IdleAdvert;
class MissionsSection;
class OptionsBarSection;
class PromotionChain;
class TickerMediator;
class TickerView;
class Toolbar;
class WorldSection;

/// The one game screen, from the end of the session start to the next logout. It owns the stack of the world map, a
/// world's categories and a board, keeps the game-section state of `Model` in step with it, and carries the frame
/// around it: the toolbar, the options bar, the bottom strip and, in the web layout, the ticker.
class GameSection final : public BaseController, public IGameScreen {
public:
    /// Takes the world tree, `Universe::shared().data()`.
    explicit GameSection(const Value& worldData);

    /// Null before the first login and after `destroy`.
    static GameSection* shared();

    ControllerContainerStack& sectionStack() const { return *m_sectionStack; }

    void resume() override;
    void resign() override;
    void destroy() override;

    bool isNavigating() const override;
    void finishNavigation() override;
    /// The callback runs when the transition ends, and not at all when the world map was on top already.
    void reset(const Task& callback = {}, bool animate = true) override;
    void showPreviousController(bool animate = true, const Task& startAnimationCB = {}) override;
    Ref<CategorySection> showCategories(const Value& world, bool animate = false);
    /// Only from a categories screen.
    void showSelectorAndGameBoard(const Value& category);
    void openCategories(const Value& world, bool animate) override;
    void openGameBoard(const Value& world, const Value& category) override;
    void activateSectionStack(bool active) override;

    /// These two slide the bottom strip in for the lobby and out for a board.
    void showFriendsLeaderBoard() override;
    void hideFriendsLeaderBoard();
    void showHideMissions(bool shown);

    void updateAutoSale() override;
    int getRunnedTimeForTo(int tradeObjectId) const override;
    void testAndShowPostSell(int tradeObjectId, bool firedFromGameboard) override;

private:
    void buildBackgrounds();
    void buildSectionStack();
    void buildTopBars();
    void buildMissions();
    void buildDebugButtons();

    void buildTicker();
    void showTicker();
    void hideTicker();
    void parkTicker();
    void destroyTicker();

    void handleStackChange();
    void makeRoomForMissions();
    void handleSteppedBack();
    void handleLevelChange();
    void handleResize();
    void showLevelUp();
    void showLikePopup();

    Ref<DisplayObject> m_lobbyBackground;
    Ref<DisplayObject> m_boardBackground;
    Ref<ControllerContainerStack> m_sectionStack;
    Ref<WorldSection> m_worldSection;
    Ref<BottomStrip> m_bottomStrip;
    Ref<TickerView> m_ticker;
    Ref<TickerMediator> m_tickerMediator;
    Ref<Toolbar> m_toolbar;
    Ref<OptionsBarSection> m_optionsBar;
    Ref<MissionsSection> m_missions;
    Ref<AutoSale> m_autoSale;
    Ref<PromotionChain> m_promotionChain;
    Ref<IdleAdvert> m_idleAdvert;
    Ref<HostingPage> m_hostingPage;
    Timer m_promotionDelay;
    StackPlace m_stackPlace = StackPlace::usual();
    bool m_isStripShown = true;
    bool m_knowsLevel = false;
};

} // namespace vq
