#include "data/model/ABTestModel.h"
#include "data/model/TutorialModel.h"
#include "social/LikePopup.h"
#include "social/SocialPopupCommands.h"
#include "social/friends/FriendsBarItem.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "social/friends/UserWithCBItemRender.h"
#include "social/leaderboard/LeaderboardCell.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "social/leads/NewCollectLeadsPopup.h"
#include "support/SocialTest.h"

#include <set>

namespace vq {

namespace {

class SocialScenes : public SocialTest, public testing::WithParamInterface<Layout> {
protected:
    bool isWeb() const { return GetParam() == Layout::Web; }
    void picture(const std::string& name) { shoot("social-" + name + (isWeb() ? "-web" : "-device")); }
    // The second of waiting gives whatever the pointer sets off time to appear and settle before
    // the shot.
    void restOn(DisplayObject& view) {
        hover(view);
        advance(1s);
    }
    void openLeadForm() {
        run([] { openPopup(make<NewCollectLeadsPopup>(), Capture::No, NewCollectLeadsPopup::PLACEMENT); });
    }
};

INSTANTIATE_TEST_SUITE_P(Layouts, SocialScenes, testing::Values(Layout::Device, Layout::Web));

TEST_P(SocialScenes, Leaderboard) {
    play({.layout = GetParam()});
    // Held back for as long as the later advance lasts, so the first picture finds the popup still
    // loading and the second finds it filled.
    server.delayNext(REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA, 2s);
    open("leaderboardBtn");
    picture("leaderboard-loading");
    advance(2s);
    restOn(*find<LeaderboardPodium>(top())->child("bound1"));
    picture("leaderboard-week");
    chooseLeaderboardTab(1);
    restOn(*findAll<LeaderboardCell>(top())[3]);
    picture("leaderboard-all-time");
    server.reply(REQUEST_TYPE_GET_LEADERBOARD_POPUP_TODAY_DATA, Value::list());
    chooseLeaderboardTab(4);
    picture("leaderboard-empty");
}

TEST_P(SocialScenes, FriendsBar) {
    play({.layout = GetParam()});
    friendsBar();
    tap(stage(), "scrollLeftButton");
    advance(1s);
    restOn(*findAll<FriendsBarItem>(friendsBar())[3]);
    picture("friends");
}

TEST_P(SocialScenes, NamesInEveryScript) {
    // The stand-in's players who write in Latin, Cyrillic, Greek, Arabic, Chinese, Hebrew, Devanagari and Thai.
    const std::set<double> writers = {8, 4, 9, 10, 14, 16, 19, 23};
    // Keeps the rows in the order they came and drops everyone outside the set. The set is
    // captured by value, so the filter owns its copy for as long as the server holds on to it.
    const auto onlyWriters = [writers](const Value& rows) {
        std::vector<Value> kept;
        for (const Value& row : rows.items()) {
            if (writers.contains(row["accountId"].toNumber()))
                kept.push_back(row);
        }
        return Value::listOf(kept);
    };
    server.rewrite(REQUEST_TYPE_GET_LEADERBOARD_FRIENDS, onlyWriters);
    server.rewrite(REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA, onlyWriters);
    play({.layout = GetParam()});
    friendsBar();
    advance(1s);
    picture("names-friends-last");
    // Pages from the end of the bar, where it opens, back to its start; each page gets a second to
    // finish sliding before the next tap.
    for (int page = 0; page < 4; ++page) {
        tap(stage(), "scrollLeftButton");
        advance(1s);
    }
    picture("names-friends-first");
    open("leaderboardBtn");
    advance(1s);
    picture("names-leaderboard");
}

TEST_P(SocialScenes, FriendsBarWithFreePlaces) {
    limitPlayingFriends(2);
    play({.layout = GetParam()});
    friendsBar();
    advance(1s);
    picture("friends-free-places");
}

TEST_P(SocialScenes, Invitations) {
    play({.layout = GetParam()});
    run([] { make<LocalActionShowInviteFriends>(); });
    // The renderers are looked up anew on each pass, so the tap goes to whichever row is last by
    // then. There must be at least one, since back() on an empty list is undefined.
    for (int count = 0; count < 27; ++count)
        tap(*findAll<UserWithCBItemRender>(top()).back());
    advance(1s);
    picture("invite");
    choose("inviteButton");
    answerSheet("confirm");
    tap(top(), "search");
    type("an");
    advance(200ms);
    picture("invite-next");
}

TEST_P(SocialScenes, InvitationsAfterThePracticeTrade) {
    play({.layout = GetParam()});
    // The tutorial state has to be set before the command runs, so that the view opens for a
    // newcomer.
    TutorialModel::instance().setState(TutorialModel::STATE_MOCKED_DATA_LEVEL_2);
    run([] { make<LocalActionShowInviteFriends>(); });
    picture("invite-newcomer");
}

TEST_P(SocialScenes, Gifts) {
    play({.layout = GetParam()});
    open("collectGiftButton");
    picture("gifts-received");
    chooseText("Send a gift");
    restOn(*findText(top(), "Power play")->parent());
    picture("gifts-select");
    chooseText("Power play");
    picture("gifts-recipients");
}

TEST_P(SocialScenes, Like) {
    play({.layout = GetParam()});
    run([] { openPopup(make<LikePopup>()); });
    advance(400ms);
    picture("like");
}

TEST_P(SocialScenes, LeadForm) {
    play({.layout = GetParam()});
    // The web layout starts with the test on and the device with 0; the last part of the test
    // swaps them, so each layout shows both sets of texts.
    ABTestModel::instance().init(isWeb() ? ABTestModel::AB_TEST_COLLECT_LEADS_TEXTS : 0);
    openLeadForm();
    // Submitted while still empty, to get the form's complaint.
    choose("submitButton");
    picture("lead-refused");
    tap(top(), "phoneField");
    type("770090012");
    tap(top(), "mainField");
    type("con");
    advance(200ms);
    picture("lead-countries");
    tapText(top(), "Congo, The");
    choose("submitButton");
    picture("lead-thanks");
    closeTop();

    // Replaces the capture address's answer with an error, so that a form filled in properly still
    // fails.
    serve("/capture.php", HttpReply{.status = 500});
    openLeadForm();
    tap(top(), "phoneField");
    type("5550100");
    choose("submitButton");
    picture("lead-failed");

    run(PopupManager::clear);
    ABTestModel::instance().init(isWeb() ? 0 : ABTestModel::AB_TEST_COLLECT_LEADS_TEXTS);
    openLeadForm();
    advance(1s);
    picture("lead-other-texts");
}

} // namespace

} // namespace vq
