/*
 * Drives the leaderboard popup through a scripted server and checks what its podium, row cells and
 * slider show. A board with rows arrives in two steps: the server answers a period's request with
 * ids and figures, then a graph query fetches the names for those ids, and the popup counts as
 * loading until that second answer is in. holdQueries() keeps the query open so that a test can
 * answer it late or badly. The first three usable rows fill the podium and the rest become cells.
 */
#include "runtime/text/TextField.h"
#include "social/leaderboard/LeaderboardCell.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "support/ScriptedDevices.h"
#include "support/SocialTest.h"
#include "ui/controls/VSlider.h"
#include "ui/popups/AlertManager.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

using testing::ElementsAre;

// Server request types of the four periods. The first test filters them as a range, so ALL_TIME
// must stay the lowest and WEEK the highest of them.
constexpr int ALL_TIME = 270;
constexpr int TODAY = 271;
constexpr int YESTERDAY = 272;
constexpr int WEEK = 273;

class Leaderboard : public SocialTest {
protected:
    // Builds a reply whose figures follow from the position: the second id gets level 2, 200 XP
    // and $2,000. The place field starts at 51, which tells a rank taken from the order apart from
    // one copied out of the reply.
    static Value rows(const Texts& ids) {
        const Value list = Value::list();
        for (const std::string& id : ids) {
            const int place = list.size() + 1;
            list.push(Value::record({{"extAppId", 1},
                                     {"accountId", place},
                                     {"extId", id},
                                     {"level", place},
                                     {"currentXp", 100 * place},
                                     {"totalAssets", 1000 * place},
                                     {"place", 50 + place}}));
        }
        return list;
    }

    // Needs the leaderboard to be the top popup, as the result of the search is dereferenced
    // unchecked.
    LeaderboardPodium& podium() { return *find<LeaderboardPodium>(top()); }
    std::string podiumText(std::string_view field) { return podium().child<TextField>(field)->text(); }
    std::vector<Ref<LeaderboardCell>> cells() { return findAll<LeaderboardCell>(top()); }
    // The popup blocks input while it loads, so that flag stands for loading here. The cast throws
    // std::bad_cast if the top object is no PopupBase.
    bool isLoading() { return dynamic_cast<PopupBase&>(top()).blockUserInteractions(); }
};

TEST_F(Leaderboard, EachTabAsksForItsPeriodAndShowsNamesAndPictures) {
    play();
    server.clearLog();
    open("leaderboardBtn");
    for (const int tab : {1, 2, 3, 4}) {
        chooseLeaderboardTab(tab);
        EXPECT_FALSE(isLoading());
        // John is the name shown for a player whose name is not known, so it is as wrong here as
        // an empty text.
        EXPECT_THAT(podiumText("third_name_tf"), testing::Not(testing::AnyOf("", "John")));
        EXPECT_EQ(cells().size(), 6u);
        for (const Ref<Logo>& picture : findAll<Logo>(top()))
            EXPECT_TRUE(picture->picture());
    }
    std::vector<int> periods = server.types();
    std::erase_if(periods, [](int type) { return type < ALL_TIME || type > WEEK; });
    // Opening asks for the week before a tab is chosen, hence the WEEK in front of the periods of
    // tabs 1 to 4. Tab 2 asks for the week again instead of reusing the first answer.
    EXPECT_THAT(periods, ElementsAre(WEEK, ALL_TIME, WEEK, YESTERDAY, TODAY));
    EXPECT_EQ(analytics().all(Service::Usage, "Leaderboard").back(), json(R"({"tab_name": 4})"));

    hover(*podium().tabArea(1));
    advance(1s);
    EXPECT_TRUE(shows(stage(), "Current stats since midnight EST."));
}

TEST_F(Leaderboard, RanksByPositionAndFillsInWhatIsMissing) {
    play();
    ScriptedGraph& graph = holdQueries();
    // Seven rows go in and five are shown, three on the podium and two as cells. Since -5 is left
    // out, 812 moves from the second position to first place.
    const Value reply = rows({"-5", "812", "abc1", "1 OR 1=1", "3", "4", "5"});
    server.reply(WEEK, reply);
    open("leaderboardBtn");
    EXPECT_EQ(graph.calls.back().argument.size(), 4); // The row with letters in its id stays, but is not asked for.
    run([&] { graph.calls.back().answer(Value::list({user("812", "<b>Al</b>"), user("4", "Ann", "Żak")}), nullptr); });

    EXPECT_EQ(podiumText("first_name_tf"), "<b>Al</b>");
    // The row of 812 carries 200 in currentXp, yet the weekly board shows 0 XP. The all-time tab
    // does show that field, as a later test checks.
    EXPECT_EQ(podiumText("first_money_tf"), "0 XP");
    EXPECT_EQ(podiumText("first_total_assets_tf"), "$2,000");
    EXPECT_EQ(podiumText("second_name_tf"), "John");
    ASSERT_EQ(cells().size(), 2u);
    // Id 4 was sixth in the reply, so its level is 6 while its rank among the rows kept is 4. The
    // surname is cut to one character, which takes two bytes in UTF-8.
    EXPECT_THAT(shownTexts(*cells()[0]), ElementsAre("4", "Ann Ż.", "6", "0 XP", "$6,000"));
    EXPECT_THAT(shownTexts(*cells()[1]), ElementsAre("5", "John D.", "7", "0 XP", "$7,000"));
}

// Each name finds its rows by their id: a walk over every row for each name cost the square of the board.
TEST_F(Leaderboard, NamesReachTheirRowsWithWorkInProportionToTheBoard) {
    constexpr int ROWS = 1000;
    // Allows 40,000 lookups for 1000 rows, where comparing each name with each row would take
    // about a million.
    constexpr std::size_t KEYS_A_ROW = 40;
    play();
    ScriptedGraph& graph = holdQueries();
    Texts ids;
    const Value users = Value::list();
    for (int place = 1; place <= ROWS; ++place) {
        ids.push_back(std::to_string(place));
        users.push(user(ids.back(), "Al" + ids.back()));
    }
    server.reply(WEEK, rows(ids));
    open("leaderboardBtn");
    // The counter is shared and keeps running, so only the difference counts, taken once the popup
    // is open and waits for the names.
    const std::size_t before = Value::keysLookedUp();
    run([&] { graph.calls.back().answer(users, nullptr); });
    EXPECT_LE(Value::keysLookedUp() - before, KEYS_A_ROW * ROWS);
    EXPECT_EQ(podiumText("first_name_tf"), "Al1");
    EXPECT_THAT(shownTexts(*cells().at(0)), ElementsAre("4", "Al4 L.", "4", "0 XP", "$4,000"));
}

TEST_F(Leaderboard, NothingOfThePreviousTabStaysAndAnEmptyOneStopsLoading) {
    play();
    // The default board fills all three places first, so what is empty below was cleared by the
    // change of tab.
    open("leaderboardBtn");
    server.reply(ALL_TIME, rows({"1", "2"}));
    chooseLeaderboardTab(1);
    EXPECT_EQ(podiumText("second_money_tf"), "200 XP");
    EXPECT_EQ(podiumText("third_total_assets_tf"), "");
    EXPECT_FALSE(find<Logo>(*podium().child("third_picture"))->picture());
    EXPECT_TRUE(cells().empty());
    tap(*podium().child("third_name_tf"));
    EXPECT_THAT(openPopups(), ElementsAre("LeaderBoardPopupSection"));

    // Without rows there are no names to wait for, so loading has to end with this reply.
    server.reply(TODAY, Value::list());
    chooseLeaderboardTab(4);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(podiumText("first_name_tf"), "");
}

TEST_F(Leaderboard, TabsWaitWhileOneLoadsAndALateAnswerIsDropped) {
    play();
    open("leaderboardBtn");
    // Held only from here on: the first board has already loaded, and calls[0] belongs to tab 1.
    ScriptedGraph& graph = holdQueries();
    server.reply(ALL_TIME, rows({"1"}));
    chooseLeaderboardTab(1);
    chooseLeaderboardTab(3);
    EXPECT_EQ(server.count(YESTERDAY), 0);

    // Covering the popup with an alert and uncovering it makes it load once more, which leaves two
    // queries open for the same tab.
    run([] { AlertManager::shared().showAlert(); });
    closeTop();
    ASSERT_EQ(graph.calls.size(), 2u);
    // The answer to the superseded query must neither fill the podium nor end the loading.
    run([&] { graph.calls[0].answer(Value::list({user("1", "Late")}), nullptr); });
    EXPECT_TRUE(isLoading());
    run([&] { graph.calls[1].answer(Value::list({user("1", "Fresh")}), nullptr); });
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(podiumText("first_name_tf"), "Fresh");
}

TEST_F(Leaderboard, AFailureLeavesItLoadingAndClosable) {
    play();
    server.failNext(WEEK, 500);
    open("leaderboardBtn");
    EXPECT_TRUE(isLoading());
    EXPECT_TRUE(logged("got leaderboard data error"));
    closeTop();

    ScriptedGraph& graph = holdQueries();
    open("leaderboardBtn");
    // A null in place of a user counts as a failure too.
    run([&] { graph.calls.back().answer(Value::list({nullptr}), nullptr); });
    EXPECT_TRUE(isLoading());
}

TEST_F(Leaderboard, TheWheelScrollsTheRowsAndTheirSlider) {
    play();
    open("leaderboardBtn");
    chooseLeaderboardTab(1);
    const Point row = cells()[1]->boundsIn(stage()).center();
    // Six wheel units move two rows, from rank 4 to rank 6 at the front. The 30 units back are
    // more than the way to the top, and the list stops there.
    stage().pointerWheel(row, -6);
    EXPECT_EQ(shownTexts(*cells().front())[0], "6");
    EXPECT_GT(find<VSlider>(top())->value(), 0);
    stage().pointerWheel(row, 30);
    EXPECT_EQ(shownTexts(*cells().front())[0], "4");
    EXPECT_EQ(find<VSlider>(top())->value(), 0);
}

TEST_F(Leaderboard, TheSliderShowsItsThumbOnlyWhenTheRowsOverflow) {
    play();
    struct Case {
        Texts ids;
        bool scrolls;
    };
    // Three ids go to the podium, so five leave two rows, which fit, and ten leave seven, which do
    // not.
    for (const auto& [ids, scrolls] :
         {Case{{"1", "2", "3", "4", "5"}, false}, Case{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, true}}) {
        server.reply(WEEK, rows(ids));
        open("leaderboardBtn");
        const VSlider& slider = *find<VSlider>(top());
        EXPECT_EQ(slider.enabled(), scrolls) << ids.size() << " rows"; // Its thumb shows exactly while enabled.
        closeTop();
    }
}

TEST_F(Leaderboard, APlaceOrAScrolledRowOpensThatPlayersPortfolio) {
    play();
    open("leaderboardBtn");
    chooseLeaderboardTab(1);
    tap(*podium().child("bound0"));
    advance(1s);
    EXPECT_THAT(openPopups(), ElementsAre("UserPortfolioPopupSection"));
    EXPECT_TRUE(shows(top(), "Marisol"));
    closeTop();

    open("leaderboardBtn");
    chooseLeaderboardTab(1);
    const Rect track = find<VSlider>(top())->boundsIn(stage());
    // Grabs the thumb 5 below the top of the track and pulls it 50 past the bottom, which has to
    // end at the last row.
    drag({track.center().x, track.y + 5}, {track.center().x, track.bottom() + 50});
    // Read before the tap, because the portfolio takes the leaderboard's place. A cell shortens
    // the surname, so only the part before the space can be looked for there.
    const std::string name = shownTexts(*cells().back())[1];
    EXPECT_GT(textToNumber(shownTexts(*cells().back())[0]), 20);
    tap(*cells().back());
    advance(1s);
    EXPECT_THAT(openPopups(), ElementsAre("UserPortfolioPopupSection"));
    EXPECT_TRUE(shows(top(), name.substr(0, name.find(' '))));
}

} // namespace

} // namespace vq
