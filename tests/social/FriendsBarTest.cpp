/*
 * Runs the client against a scripted server and checks which cells the friends bar lists, in what
 * order and how far it is scrolled. A test first sets the server's list of playing friends and
 * then starts a poll, which reads that list. With the social queries held, a poll adds its calls
 * to the end of graph.calls, and the test answers them in an order of its choice. The outcome is
 * read through names() or the texts of single cells, where friends with more experience stand
 * further right.
 */
#include "board/trading/TrendUsers.h"
#include "core/config/Config.h"
#include "data/model/UserProfile.h"
#include "runtime/display/Stage.h"
#include "social/friends/FriendsBarItem.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "support/ScriptedDevices.h"
#include "support/SocialTest.h"
#include "ui/controls/List.h"

namespace vq {

namespace {

using testing::ElementsAre;

constexpr int FRIENDS = REQUEST_TYPE_GET_LEADERBOARD_FRIENDS;
constexpr double PITCH = 85;

class FriendsBar : public SocialTest {
protected:
    /// The first name on each cell of the list, and "+" for an invite cell.
    Texts names() {
        Texts found;
        for (int position = 0; position < friendsBar().totalCells(); ++position) {
            const Value record = friendsBar().cellForPosition(position).as<FriendsBarItem>()->data();
            found.push_back(record["type"] == "invite" ? "+" : record["first_name"].toText());
        }
        return found;
    }
    List& list() { return *find<List>(friendsBar()); }
    void pollAgain() {
        run([bar = &friendsBar()] { bar->resume(); });
    }
    void answer(const ScriptedGraph::Call& call, const Value& users) {
        run([&] { call.answer(users, nullptr); });
    }

    // The order G1, G2 that the tests expect needs the experience compared as numbers: 9 is less
    // than 50, while the text "9" sorts after "50". Friend 2 has both levels and shows 7, not 9;
    // friend 1 has only currentLevel and shows 3.
    const Value twoPlayers = json(R"([{"extId": "2", "accountId": 2, "currentXp": 50, "level": 7, "currentLevel": 9},
                                      {"extId": "1", "accountId": 1, "currentXp": "9", "currentLevel": 3}])");
    const Value playerNames = Value::list({user("1", "G1"), user("2", "G2")});
    // One more than the three places that two players leave free in a bar of five, so N6 finds no
    // place.
    const Value nonPlayers = Value::list({user("6", "N6"), user("7", "N7"), user("8", "N8"), user("9", "N9")});
};

TEST_F(FriendsBar, ShowsTheFriendsWhoPlayAndLendsThemToTheBoards) {
    play({.layout = Layout::Web});
    EXPECT_THAT(names(), ElementsAre("Lulu", "ปรีชา", "Robin", "Otis", "रवि", "Hattie", "נועה", "美玲", "Bartholomew",
                                     "ليلى", "Νίκος", "Zoë", "Priya", "Дмитрий", "Amara"));
    EXPECT_EQ(list().offset(), list().maxOffset());
    EXPECT_EQ(Config::Instance().getValueFor("friendById").size(), 15);
    // Without this check an empty result would skip the loop below and pass.
    ASSERT_EQ(getRandomFriends().size(), 3u);
    for (const Ref<UserProfile>& face : getRandomFriends())
        EXPECT_THAT(names(), testing::Contains(face->firstName));

    tapText(friendsBar(), "Priya");
    advance(2s);
    EXPECT_THAT(openPopups(), ElementsAre("UserPortfolioPopupSection"));
    EXPECT_TRUE(shows(top(), "Priya"));
}

TEST_F(FriendsBar, FreePlacesGoToNonPlayersWhicheverQueryAnswersFirst) {
    play();
    ScriptedGraph& graph = holdQueries();
    server.reply(FRIENDS, twoPlayers);
    pollAgain();
    // The poll leaves two calls, the first for the names of the players and the second for the
    // non-players. Until the second is answered, the three free places, 5 - 2, hold invite cells.
    answer(graph.calls[0], playerNames);
    EXPECT_THAT(names(), ElementsAre("+", "+", "+", "G1", "G2"));
    answer(graph.calls[1], nonPlayers);
    EXPECT_THAT(names(), ElementsAre("N7", "N8", "N9", "G1", "G2"));

    pollAgain();
    answer(graph.calls[3], nonPlayers);
    answer(graph.calls[2], playerNames);
    EXPECT_THAT(names(), ElementsAre("N7", "N8", "N9", "G1", "G2"));
    const auto cells = findAll<FriendsBarItem>(list());
    EXPECT_THAT(shownTexts(*cells[3]), ElementsAre("3", "G1", "$0"));
    EXPECT_THAT(shownTexts(*cells[4]), ElementsAre("7", "G2", "$0"));
}

TEST_F(FriendsBar, ThePlayersOwnCellKeepsUpWithTheToolbar) {
    play({.level = 40});
    const auto own = [&] {
        for (const Ref<FriendsBarItem>& cell : findAll<FriendsBarItem>(list())) {
            if (cell->data()["accountId"].toInt() == accountId())
                return shownTexts(*cell);
        }
        return Texts{};
    };
    ASSERT_THAT(own(), testing::Contains("Robin"));
    controls().setCoins(accountId(), 7654321);
    controls().setLevel(accountId(), 41);
    advance(5s);
    EXPECT_TRUE(shows(stage(), "$7,654,321")) << "The toolbar";
    EXPECT_THAT(own(), ElementsAre("41", "Robin", "$7,654,321"));
}

TEST_F(FriendsBar, TheFriendWithTheMostExperienceIsInViewWhicheverQueryAnswersLast) {
    play({.layout = Layout::Web}); // Its bar shows fewer than five cells.
    ScriptedGraph& graph = holdQueries();
    server.reply(FRIENDS, twoPlayers);
    for (const bool playersFirst : {true, false}) {
        pollAgain();
        // A poll adds two calls here, so the newest pair starts at size - 2: index 0 after the
        // first poll and 2 after the second.
        const size_t players = graph.calls.size() - 2;
        answer(graph.calls[playersFirst ? players : players + 1], playersFirst ? playerNames : nonPlayers);
        answer(graph.calls[playersFirst ? players + 1 : players], playersFirst ? nonPlayers : playerNames);
        // If all the cells fitted, both offsets would be 0 and the next check would prove nothing.
        ASSERT_GT(list().maxOffset(), 0);
        EXPECT_EQ(list().offset(), list().maxOffset()) << (playersFirst ? "players first" : "non-players first");
        const Ref<DisplayObject> last = list().visibleCells().back();
        EXPECT_THAT(shownTexts(*last), testing::Contains("G2"));
        EXPECT_LE(last->boundsIn(list()).right(), list().width() + 0.5);
    }
}

TEST_F(FriendsBar, AFriendWithoutASocialIdIsNotLookedUpAndHasNoName) {
    play();
    ScriptedGraph& graph = holdQueries();
    server.reply(FRIENDS, json(R"([{"extId": "2", "accountId": 2, "currentXp": 50},
                                   {"extId": "2 OR 1=1", "accountId": 3, "currentXp": 9}])"));
    pollAgain();
    ASSERT_EQ(graph.calls[0].method, "fql.multiquery");
    // Two players but one entry asked for, that of friend 2. The other keeps its cell with an
    // empty name, left of G2 because 9 is less than 50.
    EXPECT_EQ(graph.calls[0].argument.size(), 1);
    answer(graph.calls[0], Value::list({user("2", "G2")}));
    EXPECT_THAT(names(), ElementsAre("+", "+", "+", "", "G2"));
}

TEST_F(FriendsBar, DropsTheAnswersOfAnEarlierPoll) {
    play();
    ScriptedGraph& graph = holdQueries();
    server.reply(FRIENDS, twoPlayers);
    pollAgain();
    // With no players there are no names to ask for, so the new poll's first call, number 2, is
    // already the one for non-players.
    server.reply(FRIENDS, Value::list());
    pollAgain();
    answer(graph.calls[2], Value::list({user("8", "F1"), user("9", "F2")}));
    // Call 1 belongs to the first poll. Users 8 and 9 are named N8 and N9 there but F1 and F2 in
    // the newer answer, so the names tell which answer was used.
    answer(graph.calls[1], nonPlayers);
    EXPECT_THAT(names(), ElementsAre("+", "+", "+", "F1", "F2"));
}

TEST_F(FriendsBar, AFailedPollKeepsTheFriendsWhoPlay) {
    limitPlayingFriends(2);
    server.failNext(FRIENDS, 500);
    play();
    EXPECT_THAT(names(), testing::AllOf(testing::SizeIs(5), testing::Each(testing::Ne("+"))));
    EXPECT_TRUE(logged("ERROR getiing friends"));

    pollAgain();
    const Texts before = names();
    EXPECT_EQ(before.back(), "Amara");
    server.failNext(FRIENDS, 500);
    pollAgain();
    EXPECT_EQ(names(), before);
}

TEST_F(FriendsBar, InvitesOneFriendOrOpensTheSelector) {
    limitPlayingFriends(2);
    play({.layout = Layout::Web});
    run([&] { stage().setDisplayState(DisplayState::FullScreen); });
    const Ref<FriendsBarItem> guest = findAll<FriendsBarItem>(list()).front();
    tap(*guest, "inviteFriendButton");
    EXPECT_EQ(stage().displayState(), DisplayState::Normal);
    advance(1s);
    answerSheet("confirm");
    EXPECT_EQ(server.requests(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS).at(0)["recipients"],
              Value::list({guest->data()["uid"]}));

    // Searched from the bar and not from its list: the first item found there is the one with the
    // plus button.
    tap(*findAll<FriendsBarItem>(friendsBar()).front(), "plusButton");
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
}

TEST_F(FriendsBar, AHeldButtonScrollsTenCellsOneByOneAndThenFiveAtATime) {
    const Value many = Value::list();
    // Forty cells are far more than the 16 scrolled below, so the end of the list does not cut the
    // count short.
    for (int id = 1; id <= 40; ++id)
        many.push(Value::record({{"extId", id}, {"currentXp", id}}));
    server.reply(FRIENDS, many);
    play({.layout = Layout::Web});
    const Point button = aimAt(*findNamed(stage(), "scrollLeftButton"));
    // Counted from the right end, where the bar starts: an offset 170 below the maximum is 170 /
    // 85 = 2 cells.
    const auto cellsScrolled = [&] { return (list().maxOffset() - list().offset()) / PITCH; };

    tap(button);
    advance(3s);
    EXPECT_NEAR(cellsScrolled(), 1, 0.01);
    press(button);
    // Ten and a half seconds cover ten single steps and one step of five; with the cell of the
    // earlier tap that makes 16.
    advance(10500ms);
    release(button);
    advance(8s);
    EXPECT_NEAR(cellsScrolled(), 1 + 10 + 5, 0.01);
}

TEST_F(FriendsBar, AnAnonymousPlayerIsAskedToConnectEverywhere) {
    server.reply(REQUEST_TYPE_GET_RECEIVED_GIFTS, json(R"([{"entityType": 44, "senderId": 0, "status": 7}])"));
    const auto expectQuestion = [&](const Texts& buttons) {
        for (const std::string& button : buttons) {
            open(button);
            EXPECT_THAT(openPopups(), ElementsAre("NeedToConnectPopup")) << button;
            run(PopupManager::clear);
        }
    };
    play({.login = Login::Anonymous});
    expectQuestion({"leaderboardBtn", "friendsButton", "sendGiftButton", "collectGiftButton"});
    restartClient();
    play({.layout = Layout::Web, .login = Login::Anonymous});
    expectQuestion({"leaderboardBtn", "sendGiftButton", "collectGiftButton", "inviteFriendButton"});
    tap(*findAll<FriendsBarItem>(friendsBar()).front(), "plusButton");
    EXPECT_THAT(openPopups(), ElementsAre("NeedToConnectPopup"));
}

} // namespace

} // namespace vq
