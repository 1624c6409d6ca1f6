/*
 * Opens the invite selector, moves friends between its two lists, sends invitations and checks the
 * reports that reach the server. The friends start out selected, so a test that needs an empty
 * selection unselects them first or holds the social query. A cancelled sheet leaves the selection
 * as it was. The later tests cover the search in several scripts and how the selector shares its
 * place with the store and the gifts popup.
 */
#include "core/events/AppEventBus.h"
#include "data/model/TutorialModel.h"
#include "runtime/text/TextField.h"
#include "social/SocialPopupCommands.h"
#include "social/friends/UserWithCBItemRender.h"
#include "store/StoreCommands.h"
#include "support/ScriptedDevices.h"
#include "support/SocialTest.h"
#include "ui/controls/List.h"
#include "ui/popups/AlertManager.h"

namespace vq {

namespace {

using testing::ElementsAre;

class Invitations : public SocialTest {
protected:
    void openSelector() {
        run([] { make<LocalActionShowInviteFriends>(); });
    }
    // The two lists are told apart only by their order in the popup: first the unselected, then
    // the selected.
    List& unselected() { return *findAll<List>(top()).at(0); }
    List& selected() { return *findAll<List>(top()).at(1); }
    std::vector<int> batchSizes() {
        std::vector<int> sizes;
        for (const Value& report : server.requests(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS))
            sizes.push_back(report["recipients"].size());
        return sizes;
    }
};

TEST_F(Invitations, GoOutInBatchesOfFifty) {
    play({.layout = Layout::Web});
    openSelector();
    int closings = 0;
    AppEventBus::addOnce(AppEventBus::INVITE_POPUP_CLOSED, detached([&closings] { ++closings; }));
    choose("inviteButton");
    answerSheet("confirm");
    EXPECT_TRUE(shows(top(), "(50/120)"));
    EXPECT_FALSE(findNamed(top(), "inviteButton"));

    // An alert shown and closed between two batches must not lose the count: the next batch goes
    // on from 50 to 100.
    run([] { AlertManager::shared().showAlert(); });
    closeTop();
    choose("nextButton");
    answerSheet("confirm");
    EXPECT_TRUE(shows(top(), "(100/120)"));
    choose("nextButton");
    answerSheet("confirm");

    EXPECT_THAT(batchSizes(), ElementsAre(50, 50, 20));
    EXPECT_THAT(openPopups(), testing::IsEmpty());
    EXPECT_EQ(closings, 1);
}

TEST_F(Invitations, ACancelledDialogChangesNothingAndTheUnselectedDoNotCount) {
    play({.layout = Layout::Web});
    openSelector();
    for (int count = 0; count < 10; ++count) {
        pauseBetweenTaps();
        // A tapped friend leaves the selected list, so the front cell is looked up again each
        // time; ten taps leave 120 - 10 = 110.
        tap(*findAll<UserWithCBItemRender>(selected()).front());
    }
    choose("inviteButton");
    answerSheet("cancel");
    EXPECT_EQ(selected().provider()->totalCells(), 110);
    choose("inviteButton");
    answerSheet("confirm");
    EXPECT_TRUE(shows(top(), "(50/110)"));
}

TEST_F(Invitations, TheSearchIgnoresCaseInAnyScriptAndLimitsSelectAll) {
    play();
    ScriptedGraph& graph = holdQueries();
    openSelector();
    chooseText("Invite");
    EXPECT_FALSE(findNamed(stage().overlay(), "confirm")) << "Nobody is selected yet";
    const Value friends = Value::list({user("1", "СОФИЯ"), user("2", "Bo"), user("3", "Al", "Философ")});
    run([&] { graph.calls.back().answer(friends, nullptr); });
    chooseText("Unselect all");
    tap(top(), "search");
    // Matches "СОФИЯ" despite the capitals and "Философ" in the middle of a last name; Bo drops
    // out.
    type("Соф");
    EXPECT_THAT(shownTexts(unselected()), ElementsAre("СОФИЯ Lee", "Al Философ"));
    chooseText("Al Философ");
    // Takes only what the search shows, so Bo stays unselected, and the label still turns to
    // "Unselect all".
    chooseText("Select all");
    EXPECT_THAT(shownTexts(selected()), ElementsAre("Al Философ", "СОФИЯ Lee"));
    EXPECT_TRUE(shows(top(), "Unselect all"));
}

TEST_F(Invitations, TheSearchTakesAFullNameAndNoMore) {
    play();
    openSelector();
    tap(top(), "search");
    const std::string search(200, 'o');
    type(search);
    EXPECT_EQ(findNamed(top(), "search").as<TextField>()->text(), search.substr(0, 64));
}

/// The lexicon's label of the invite button, a friend's name and the search are all written in one script.
class InvitationsInAnyScript : public Invitations, public testing::WithParamInterface<const char*> {
protected:
    void handleHttp(const Ref<HttpExchange>& exchange) override {
        if (!exchange->request().url.ends_with("en_US.xml"))
            return Invitations::handleHttp(exchange);
        HttpReply reply = server.answer(exchange->request());
        const std::string label = ">Invite<";
        // The angle brackets match the label only as a whole element, not as part of a longer
        // text. If it is absent, find gives npos and replace throws.
        reply.body.replace(reply.body.find(label), label.size(), std::string(">") + GetParam() + "<");
        exchange->finish(reply);
    }
};

// Thaana, Devanagari, Syriac and Khmer, which once crashed the client, and letters that no font has, since they are not
// yet assigned.
INSTANTIATE_TEST_SUITE_P(Scripts, InvitationsInAnyScript,
                         testing::Values("ޤާސިމް", "अमित", "ܐܦܪܝܡ", "កញ្ញា", "\u0378\u0379"));

TEST_P(InvitationsInAnyScript, AreShownAndSearched) {
    const std::string name = GetParam();
    play();
    ScriptedGraph& graph = holdQueries();
    openSelector();
    // The invite button now carries this text, so this taps the button; the friends have not
    // arrived yet and nobody is selected.
    chooseText(name);
    run([&] { graph.calls.back().answer(Value::list({user("1", name), user("2", "Bo")}), nullptr); });
    chooseText("Unselect all");
    tap(top(), "search");
    type(name);
    host().paint();
    EXPECT_THAT(shownTexts(unselected()), ElementsAre(name + " Lee"));
}

TEST_F(Invitations, TheTutorialHasItsOwnAnnouncement) {
    play();
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
    openSelector();
    EXPECT_TRUE(shows(top(), "Great first trade!"));
}

TEST_F(Invitations, TheStoreTheSelectorAndTheGiftsReplaceOneAnother) {
    play();
    const auto openGifts = [&] { run([] { make<LocalActionShowSelectGiftsPopup>(); }); };
    const auto openStore = [&] { run([] { make<LocalActionShowBuyCoinsPopup>(); }); };
    openStore();
    openSelector();
    openSelector();
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
    openGifts();
    openGifts();
    EXPECT_THAT(openPopups(), ElementsAre("SelectGiftsPopup"));
    openStore();
    EXPECT_THAT(openPopups(), ElementsAre("BuyCoinsPopupSection"));
    openGifts();
    chooseText("Free coins");
    openGifts();
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
    // With a gift chosen, the gifts use the same selector popup under another title. Asking for
    // the gifts again leaves it in place, while openSelector brings the one for invitations, so
    // only the title tells them apart.
    EXPECT_TRUE(shows(top(), "Who gets your gift?"));
    openSelector();
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
    EXPECT_TRUE(shows(top(), "Invite friends"));
}

} // namespace

} // namespace vq
