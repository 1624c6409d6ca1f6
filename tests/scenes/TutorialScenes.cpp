/*
 * Walks through the whole tutorial as a player would, shooting a numbered picture at each step,
 * for both layouts and for an extra screen size of each. The walk is one long chain: the practice
 * trade leads to the lobby and the lobby to the board, so no part can run alone or in another
 * order. Two smaller widgets are shot apart from the tour at the end.
 */
#include "support/TutorialTest.h"
#include "tutorial/widgets/TutorialMMB.h"

#include <fmt/format.h>

namespace vq {
namespace {

class TutorialScenes : public TutorialTest {
protected:
    // The prefix is built before the first picture because every name starts with it: a device
    // tour at 800 by 480 gives tutorial-device-800x480-01-welcome. The screen gets its size before
    // the game arrives on it.
    void tour(Layout layout, std::optional<Size> size = {}) {
        m_prefix = layout == Layout::Web ? "tutorial-web-" : "tutorial-device-";
        if (size)
            m_prefix += fmt::format("{}x{}-", size->width, size->height);
        setScreenSize(size.value_or(layout == Layout::Web ? Size{912, 750} : Size{1280, 720}));
        arrive(layout);
        picture("01-welcome", 0s);
        showPracticeTrade();
        showLobbyHints();
        showBoardHints();
    }

    void showPracticeTrade() {
        introStep(Intro::TRADE_FLOOR, "02-trading-floor", 1500ms);
        introStep(Intro::PRICE_GRAPH, "03-price-graph", 2500ms);
        introStep(Intro::BUY, "04-buy", 2500ms);
        introStep(Intro::CHECK_TRADE, "05-position", 2s);
        introStep(Intro::LOSING, "06-losing", 6s);
        introStep(Intro::WINNING, "07-winning", 5s);
        introStep(Intro::SELL, "08-sell", 2500ms);
        // The bubble is tapped here and not by introStep, so that the coins can be caught 1.4
        // seconds into the passage to the level-up.
        tapBubble();
        picture("09-coins", 1400ms);
        awaitState(Intro::KEY, Intro::LEVEL_UP);
        picture("10-level-up", 4s);
    }

    void showLobbyHints() {
        introStep(Intro::WORLD_MAP, "11-world-map", 1600ms);
        // Enters a world, without which the navigation hints would not come up.
        tapFirstWorld();
        hint(Navigation::KEY, Navigation::MARKETS, "12-markets");
        hint(Navigation::KEY, Navigation::CATEGORIES, "13-categories");
        tapFirstCategory();
    }

    void showBoardHints() {
        hint(BoardHints::KEY, BoardHints::TIMER, "14-timer");
        hint(BoardHints::KEY, BoardHints::POWER_PLAY, "15-power-play");
        hint(BoardHints::KEY, BoardHints::TOTAL_ASSETS, "16-total-assets");
        hint(BoardHints::KEY, BoardHints::CASH, "17-coins");
        hint(BoardHints::KEY, BoardHints::START_TRADING, "18-start-trading");
    }

private:
    // Drives the intro forward to the state, while hint merely waits for a state that the game
    // reaches by itself.
    void introStep(int state, const char* name, Milliseconds wait) {
        followIntroTo(state);
        picture(name, wait);
    }

    void hint(const char* script, int state, const char* name) {
        awaitState(script, state);
        picture(name, 1600ms);
    }

    void picture(const char* name, Milliseconds wait) {
        advance(wait);
        shoot(m_prefix + name);
    }

    std::string m_prefix;
};

TEST_F(TutorialScenes, Device) {
    tour(Layout::Device);
}

TEST_F(TutorialScenes, Web) {
    tour(Layout::Web);
}

// The smallest phone, and a window as large as a common screen; a large phone looks as the device tour does.
TEST_F(TutorialScenes, SmallPhone) {
    tour(Layout::Device, Size{800, 480});
}

TEST_F(TutorialScenes, LargeWindow) {
    tour(Layout::Web, Size{1920, 1080});
}

TEST_F(TutorialScenes, SoundButtonAndMessageBox) {
    setScreenSize({912, 750});
    arrive(Layout::Web, Login::Anonymous);
    tap(layer(), "settingsBtn");
    tap(layer(), "musicOn");
    shoot("tutorial-sound-button");

    tap(layer(), "settingsBtn");
    // Empties the layer, so that the message box stands alone in its picture.
    layer().clear();
    const auto box = TutorialWidgetsFactory::getModalMessage(
        "Good to know", "Markets close for the night, but<br>your positions wait for you<br>until the morning.",
        "Thanks", {}, {525, 220});
    box->setMascotScale(0.7);
    box->centerToStage(20);
    layer().addWidget(box);
    advance(100ms);
    shoot("tutorial-message-box");
}

} // namespace
} // namespace vq
