#pragma once

#include "tutorial/scripts/TutorialScript.h"

namespace vq {

class LevelUpPopupSection;
class TutorialSoundButton;

/// A newcomer's first script: the welcome card, one practice trade that never reaches the server, the level-up popup
/// and a hint on the world map. Before it ends it starts the navigation and game-board scripts.
class TutorialIntroMediator : public TutorialScript {
public:
    static constexpr const char* KEY = "INTRO";

    enum State {
        WELCOME,
        WELCOME_LEAVES,
        OPEN_BOARD,
        TRADE_FLOOR,
        TRADE_FLOOR_LEAVES,
        FOCUS_PANEL,
        PRICE_GRAPH,
        SET_BID,
        BUY,
        CHECK_TRADE,
        LOSING,
        RECOVERING,
        WINNING,
        ASK_TO_SELL,
        SELL,
        LEVEL_UP,
        AFTER_LEVEL_UP,
        BACK_TO_MAP,
        WORLD_MAP,
        HAND_OVER,
        FINISHED,
    };

    TutorialIntroMediator();

    void destroy() override;

protected:
    void displayCurrentState() override;

private:
    void showWelcome();
    void sendWidgetsAway(Milliseconds wait);
    void openBoard();
    void showTradeFloor();
    void focusPanel();
    void showPriceGraph();
    void skipSettingBid();

    void askToBuy();
    void buyForPlayer();
    void handleBuy(const Value& bid);
    void showOpenPosition();
    void showLosing();
    void startRecovering();
    void showWinning();

    void askToSell();
    void markSellButton();
    void sellForPlayer();
    void handleSell();

    void showLevelUp();
    void handleLevelUpClosed();
    void waitForMap();
    void advanceOnceAtRest();
    void showWorldMap();
    void handOver();

    /// Shows a bubble with a button. Without a `closed` of its own, a click sends it away and leads on.
    void say(std::string_view topic, Point place, Point from, Task closed = {}, SpeechBubbleOptions options = AT_RIGHT);
    void dismissBubble();

    static inline const SpeechBubbleOptions AT_RIGHT{.direction = TutorialSB::DIRECTION_RIGHT, .faceId = HAPPY};

    bool m_mobile;
    Weak<TutorialSoundButton> m_soundButton;
    Weak<TutorialSB> m_bubble;
    Weak<LevelUpPopupSection> m_levelUp;
    bool m_hasBought = false;
    bool m_hasSold = false;
};

} // namespace vq
