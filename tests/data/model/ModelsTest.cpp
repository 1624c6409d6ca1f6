/*
 * Covers four models that keep their state between calls: the power play countdown, the A/B tests,
 * the promotions and the tutorial. The tests run the clock or settle a load, then compare the
 * state with the number of events sent.
 */
#include "core/config/Config.h"
#include "data/DataTest.h"
#include "data/model/ABTestModel.h"
#include "data/model/Model.h"
#include "data/model/Promotions.h"
#include "data/model/TutorialModel.h"

namespace vq {
namespace {

using Models = DataTest;

TEST_F(Models, ThePowerPlayCountdownStepsDownToMinusOne) {
    Model& model = Model::shared();
    const auto steps = countEvents(model, Model::EVENT_LEVERAGE_COUNTER_CHANGE);
    model.setLeverageCountDown(60);
    advance(1100ms);
    EXPECT_EQ(model.leverageCountDown(), 59);
    advance(100s);
    EXPECT_EQ(model.leverageCountDown(), -1);
    // Every value from 60 down to -1 is announced, the starting one included: 60 to 0 makes 61,
    // and -1 makes 62.
    EXPECT_EQ(*steps, 62);
}

TEST_F(Models, ASettingForcesAnABTest) {
    Config::Instance().addSource(json(
        R"({"AB_TEST_BUY_CONINS":"0","AB_TEST_BUY_LEVERAGE":1,"AB_TEST_LEVEL_UP_BUTTON":0,"AB_TEST_LAST_SESSION_POPUP":"no"})"));
    // The bits switch on the first, third and fifth test, and the settings are laid over them. The
    // text "0" turns the first off and the number 1 turns the second on, while the number 0 and
    // the text "no" leave the third and fifth as their bits say.
    ABTestModel::instance().init(1 | 4 | 16);
    EXPECT_EQ(
        ABTestModel::instance().testsToString(),
        "AB_TEST_BUY_CONINS=0, AB_TEST_BUY_LEVERAGE=1, AB_TEST_LEVEL_UP_BUTTON=1, AB_TEST_PORTFOLIO_SELL_RESTART=0, "
        "AB_TEST_LAST_SESSION_POPUP=1, AB_TEST_SPEED_TRADING=0, AB_TEST_COLLECT_LEADS_TEXTS=0, "
        "AB_TEST_COLLECT_LEADS_API=0");
}

TEST_F(Models, PromotionsAreOfferedOncePerLoad) {
    server.replyJson(330,
                     R"([{"entityType":41,"messageId":1,"reccurence":0},{"entityType":41,"messageId":2,"reccurence":1},
                    {"entityType":41,"messageId":3,"reccurence":2}])");
    Promotions& promotions = Promotions::instance();
    const auto changes = countEvents(promotions, "change");
    // The second call falls into the running load, and the two together announce one change.
    promotions.update();
    promotions.update();
    settle();
    EXPECT_EQ(*changes, 1);
    // Message 1, with a reccurence of 0, is never offered. Marking a message as shown moves the
    // offer on to the next one.
    for (int id : {2, 3}) {
        EXPECT_EQ(promotions.getNextMessage()->id, id);
        promotions.setMessageShown(id);
        promotions.setMessageShown(id);
    }
    EXPECT_FALSE(promotions.getNextMessage());
    promotions.setMessageShown(99);
    promotions.setMessageShown();
    // One change comes from the load, so the six `setMessageShown` calls add only three.
    EXPECT_EQ(*changes, 4);

    promotions.update();
    settle();
    // A new load forgets what was shown and begins again with message 2.
    EXPECT_EQ(promotions.getNextMessage()->id, 2);
}

/// Steps itself once a second.
class TickingScript : public TutorialMediator {
public:
    using TutorialMediator::TutorialMediator;

protected:
    void displayCurrentState() override { after(1s, {this, &TickingScript::advance}); }
};

TEST_F(Models, ATutorialScriptRunsOncePerLoginAndIsSilencedAtLogout) {
    TutorialModel& tutorial = TutorialModel::instance();
    const auto intro = tutorial.addTutorial(make<TickingScript>("INTRO"));
    EXPECT_EQ(tutorial.state(), TutorialModel::STATE_NORMAL);
    // A name that is already registered gives no mediator, and line of scripts stays as it was.
    EXPECT_FALSE(tutorial.addTutorial(make<TickingScript>("INTRO")));
    tutorial.setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
    const auto navigation = tutorial.addTutorial(make<TickingScript>("NAVIGATION"));
    intro->destroy();
    // Ending one script must not reset the state while another is still registered.
    EXPECT_EQ(tutorial.state(), TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
    // Its name stays used after the script has ended.
    EXPECT_FALSE(tutorial.addTutorial(make<TickingScript>("INTRO")));

    navigation->advance();
    advance(1500ms);
    EXPECT_EQ(tutorial.getTutorialState("NAVIGATION"), 1);
    tutorial.destroy();
    // The next step was due half a second after the logout. The script is still held here, so only
    // the teardown can have stopped it.
    advance(5s);
    EXPECT_EQ(navigation->currentState(), 1);
    EXPECT_EQ(tutorial.state(), TutorialModel::STATE_INACTIVE);

    // After the teardown the name is free again, but ending this script does not bring the
    // tutorial out of its inactive state.
    tutorial.addTutorial(make<TickingScript>("INTRO"))->destroy();
    EXPECT_EQ(tutorial.state(), TutorialModel::STATE_INACTIVE);
}

} // namespace
} // namespace vq
