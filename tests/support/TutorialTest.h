#pragma once

#include "support/GameTest.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "tutorial/scripts/TutorialGameBoardMediator.h"
#include "tutorial/scripts/TutorialIntroMediator.h"
#include "tutorial/scripts/TutorialNavigationMediator.h"

namespace vq {

/// The whole game for a player at level 1, who meets the tutorial.
class TutorialTest : public GameTest {
protected:
    using Intro = TutorialIntroMediator;
    using Navigation = TutorialNavigationMediator;
    using BoardHints = TutorialGameBoardMediator;

    /// Plays until the welcome card is at rest.
    void arrive(Layout layout = Layout::Device, Login login = Login::Social);
    /// Takes the offered way through the intro, by its card, bubbles and popup, until this state has been entered.
    void followIntroTo(int state);

    static TutorialLayerView& layer() { return TutorialLayerView::current(); }
    /// -1 when the script does not run.
    static int stateOf(const char* script);
    /// Fails the test when the script does not get there.
    void awaitState(const char* script, int state);

    /// From the main view's design pixels to the stage.
    static Point onScreen(Point design) { return layer().localToGlobal(design); }
    /// Waits until the bubble has flown in.
    void tapBubble();
    /// Opens the first island, and the first category.
    void tapFirstWorld();
    void tapFirstCategory();

    /// The numbers of the steps reported so far.
    static std::vector<int> reportedSteps();
};

} // namespace vq
