#include "data/model/GiftModel.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/display/Stage.h"
#include "runtime/host/WindowHost.h"
#include "social/SocialPopupCommands.h"
#include "social/friends/FriendsLeaderboardSection.h"
#include "social/gifts/GiftRenderer.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "standin/content/Cast.h"
#include "standin/services/LocalGraphClient.h"
#include "standin/services/SocialPictures.h"
#include "support/SocialTest.h"
#include "tools/bench/Bench.h"
#include "ui/controls/List.h"

#include <QtGlobal>
#include <cmath>
#include <fmt/core.h>
#include <map>

// Each list is staged at a few sizes, each in a process of its own, and timed frame by frame as it opens, as it is read
// again (a tab, a poll or an action) and as it scrolls. The largest size reports the list's worst frame, and how that
// grew from a tenth of the size: `<list>_growth` is 1 when the frame grows as the list does, 2 when with its square.

namespace vq {
namespace {

/// The social ids of the crowd begin here, far from those of the cast.
constexpr int64_t FIRST_CROWD_ID = 880'000'000'000;
constexpr std::string_view USER_QUERY = "SELECT first_name, pic_square,last_name, uid FROM user WHERE uid=";
constexpr std::string_view FRIENDS_QUERY =
    "SELECT  first_name, pic_square,last_name, uid FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1 = me()) ";
constexpr std::string_view NON_PLAYERS_CLAUSE = " AND is_app_user = \"0\" ";
constexpr std::string_view LIMIT_CLAUSE = " limit ";

std::string crowdId(int index) {
    return std::to_string(FIRST_CROWD_ID + index);
}

/// The stand-in social network with a crowd of the player's friends besides its cast, who go by their number. It
/// finds each of them as it finds the cast, and lists them first among the friends who do not play. Its answering
/// counts as the servers' time, as the stand-in's does.
class CrowdedGraph : public GraphClient {
public:
    explicit CrowdedGraph(int crowd) : m_crowd(crowd) {}

    void init(const std::string& appId, const std::string& accessToken) override { m_cast->init(appId, accessToken); }

    void fqlQuery(const std::string& query, const GraphHandler& handler) override {
        const Value rows = answering([&] { return rowsFor(query); });
        if (rows)
            return answer(handler, rows);
        m_cast->fqlQuery(query, handler);
    }

    void fqlMultiQuery(const std::vector<std::string>& queries, const GraphHandler& handler) override {
        const Value results = answering([&] {
            const Value found = Value::record();
            for (const std::string& query : queries) {
                const Value rows = rowsFor(query);
                if (!rows)
                    return Value();
                const std::string name = std::to_string(found.size());
                found.set(name, Value::record({{"name", name}, {"fql_result_set", rows}}));
            }
            return found;
        });
        if (results)
            return answer(handler, results);
        m_cast->fqlMultiQuery(queries, handler);
    }

private:
    static Value answering(const std::function<Value()>& work) {
        const auto start = std::chrono::steady_clock::now();
        Value result = work();
        StandinLink::serverTime += std::chrono::steady_clock::now() - start;
        return result;
    }

    static Value row(std::string id, const std::string& firstName, const std::string& lastName,
                     const std::string& avatar) {
        return Value::record({{"first_name", firstName},
                              {"pic_square", standin::SocialPictures::urlOf(avatar)},
                              {"last_name", lastName},
                              {"uid", std::move(id)}});
    }

    /// Somebody of the crowd looks like a member of the cast, with a number for a last name.
    Value crowdRow(int index) const {
        const standin::Person& model = standin::cast()[index % standin::cast().size()];
        return row(crowdId(index), model.firstName, fmt::format("No. {}", index + 1), model.avatar);
    }

    /// Null for a query that the cast answers alone.
    Value rowsFor(std::string_view query) const {
        if (query.starts_with(USER_QUERY)) {
            query.remove_prefix(USER_QUERY.size());
            const int64_t index = std::strtoll(std::string(query).c_str(), nullptr, 10) - FIRST_CROWD_ID;
            if (index >= 0 && index < m_crowd)
                return Value::list({crowdRow(static_cast<int>(index))});
            const standin::Person* person = standin::findPerson(query);
            return person ? Value::list({row(person->socialId, person->firstName, person->lastName, person->avatar)})
                          : Value::list();
        }
        if (!query.starts_with(FRIENDS_QUERY))
            return nullptr;
        query.remove_prefix(FRIENDS_QUERY.size());
        const bool onlyNonPlayers = query.starts_with(NON_PLAYERS_CLAUSE);
        std::vector<Value> rows;
        for (int index = 0; index < m_crowd; ++index)
            rows.push_back(crowdRow(index));
        for (const standin::Person& person : standin::cast()) {
            if (person.isFriend && !(onlyNonPlayers && person.plays()))
                rows.push_back(row(person.socialId, person.firstName, person.lastName, person.avatar));
        }
        if (const std::size_t limit = query.find(LIMIT_CLAUSE); limit != query.npos)
            rows.resize(
                std::min<std::size_t>(rows.size(), toInt(textToNumber(query.substr(limit + LIMIT_CLAUSE.size())))));
        return Value::listOf(rows);
    }

    int m_crowd;
    Ref<standin::LocalGraphClient> m_cast = make<standin::LocalGraphClient>();
};

/// The worst frame of each list at each size staged so far in this run.
std::map<std::string, std::map<int, Milliseconds>> worstFrames;

/// Rows of a leaderboard, or of the friends who play, as the stand-in writes them, for that many members of the crowd,
/// the most experienced first.
Value crowdRows(int count) {
    const Value rows = Value::list();
    for (int index = 0; index < count; ++index) {
        const int place = index + 1;
        rows.push(Value::record({{"extAppId", 1},
                                 {"accountId", 1'000'000 + place},
                                 {"extId", crowdId(index)},
                                 {"level", 1 + (count - index) % 50},
                                 {"currentXp", 1000 * (count - index)},
                                 {"xpAccumulated", 100 * (count - index)},
                                 {"totalAssets", 5000 * (count - index)},
                                 {"place", place}}));
    }
    return rows;
}

/// A list staged at one size, in a window of the benchmark's size that draws within a window's budget.
class ListScaling : public SocialTest, public testing::WithParamInterface<int> {
protected:
    ListScaling() {
        setScreenSize(BENCH_SCREEN);
        Stage::setDrawingBudget(WindowHost::DRAWING_BUDGET);
    }

    int size() const { return GetParam(); }

    /// The social network from now on knows that many people besides its cast.
    static void gatherCrowd(int count) { deviceServices().graph = make<CrowdedGraph>(count); }

    /// Turns the wheel over the view, a few lines at a time, and lets each turn come to rest.
    void scroll(const DisplayObject& view, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            stage().pointerWheel(view.boundsIn(stage()).center(), -10);
            advance(200ms);
        }
    }

    /// Times the frames of a step of the play, and keeps the worst.
    void timed(const char* step, const std::function<void()>& play) {
        FrameTimer frames(host());
        play();
        const Milliseconds worst = frames.percentile(100);
        if (qEnvironmentVariableIsSet("VELQUIST_SCALING_STEPS"))
            fmt::print(stderr, "{} at {}: {:.1f} ms\n", step, size(), worst.count());
        m_worst = std::max(m_worst, worst);
    }

    /// Notes the worst frame at this size. At the list's largest size, reports the list's figures.
    void note(const std::string& list, int largestSize) {
        const Milliseconds worst = m_worst;
        worstFrames[list][size()] = worst;
        report(fmt::format("{}_worst_frame_ms_at_{}", list, size()), worst.count());
        if (size() != largestSize)
            return;
        report(list + "_largest_worst_frame_ms", worst.count());
        const auto tenth = worstFrames[list].find(largestSize / 10);
        if (tenth != worstFrames[list].end())
            report(list + "_growth", std::log(worst / tenth->second) / std::log(10.0));
    }

private:
    Milliseconds m_worst{0};
};

// Positions, polled every 2 seconds, sorted by a live column.
constexpr int POSITIONS[] = {10, 100, 300, 1000, 3000};
constexpr int POSITIONS_STAGED = 10;

class PortfolioScaling : public ListScaling {};

TEST_P(PortfolioScaling, OpenPollAndScroll) {
    prepare({});
    const std::vector<int> ids = givePositions(POSITIONS_STAGED);
    multiplyPositions(size() / POSITIONS_STAGED);
    play();
    timed("open", [&] { open("portfolioButton"); });
    // The prices move before each poll, so that its figures and their order show.
    timed("poll", [&] {
        tapText(top(), "Current Value");
        for (int poll = 0; poll < 2; ++poll) {
            for (const int id : ids)
                controls().movePrice(id, poll % 2 == 0 ? 3 : -3);
            advance(2s);
        }
    });
    timed("scroll", [&] { scroll(*find<List>(top()), 5); });
    EXPECT_EQ(find<List>(top())->provider()->totalCells(), size());
    note("portfolio", std::end(POSITIONS)[-1]);
}

INSTANTIATE_TEST_SUITE_P(Positions, PortfolioScaling, testing::ValuesIn(POSITIONS));

// Rows of every period, with a name for each from the social network.
constexpr int LEADERBOARD_ROWS[] = {10, 100, 1000, 10'000};

class LeaderboardScaling : public ListScaling {};

TEST_P(LeaderboardScaling, OpenTabAndScroll) {
    for (const int period :
         {REQUEST_TYPE_GET_LEADERBOARD_POPUP_DATA, REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA,
          REQUEST_TYPE_GET_LEADERBOARD_POPUP_YESTERDAY_DATA, REQUEST_TYPE_GET_LEADERBOARD_POPUP_TODAY_DATA})
        server.reply(period, crowdRows(size()));
    play();
    gatherCrowd(size());
    timed("open", [&] { open("leaderboardBtn"); });
    timed("tab", [&] { chooseLeaderboardTab(1); });
    timed("scroll", [&] { scroll(*find<List>(top()), 5); });
    EXPECT_EQ(find<List>(top())->provider()->totalCells(), size() - LeaderboardPodium::PLACES);
    note("leaderboard", std::end(LEADERBOARD_ROWS)[-1]);
}

INSTANTIATE_TEST_SUITE_P(Rows, LeaderboardScaling, testing::ValuesIn(LEADERBOARD_ROWS));

// Gifts from players of their own, two from each, whose names the popup reads; a collect reads the list again.
constexpr int GIFTS[] = {3, 30, 100, 300};

class GiftsScaling : public ListScaling {};

TEST_P(GiftsScaling, OpenActAndScroll) {
    play();
    std::vector<int> senders;
    for (int index = 0; index < (size() + 1) / 2; ++index)
        senders.push_back(controls().accountIdFor(standin::DEVICE_ACCOUNT, fmt::format("sender-{}", index)));
    server.rewrite(REQUEST_TYPE_GET_RECEIVED_GIFTS, [&](const Value&) {
        const Value gifts = Value::list();
        for (int index = 0; index < size(); ++index)
            gifts.push(Value::record({{"entityType", GiftVO::ENTITY_TYPE},
                                      {"giftId", index + 1},
                                      {"packageId", 1 + index % 2},
                                      {"senderId", senders[index % senders.size()]},
                                      {"senderExtId", crowdId(index)},
                                      {"status", GiftVO::STATUS_NEW}}));
        return gifts;
    });
    timed("open", [&] { open("collectGiftButton"); });
    timed("collect", [&] {
        tapText(*findAll<GiftRenderer>(top()).at(0), "Collect");
        advance(2s);
    });
    timed("scroll", [&] { scroll(*find<List>(top()), 5); });
    EXPECT_EQ(std::ssize(GiftModel::instance().gifts()), size());
    note("gifts", std::end(GIFTS)[-1]);
}

INSTANTIATE_TEST_SUITE_P(Gifts, GiftsScaling, testing::ValuesIn(GIFTS));

// Friends who do not play, all selected as the list opens; then none, and the list of them scrolls.
constexpr int FRIENDS[] = {10, 100, 500, 5000};

class InviteListScaling : public ListScaling {};

TEST_P(InviteListScaling, OpenUnselectAllAndScroll) {
    play();
    gatherCrowd(size());
    timed("open", [&] { run([] { make<LocalActionShowInviteFriends>(); }); });
    timed("unselect", [&] { chooseText("Unselect all"); });
    timed("scroll", [&] { scroll(*findAll<List>(top()).at(0), 5); });
    EXPECT_GE(findAll<List>(top()).at(0)->provider()->totalCells(), size());
    note("invite_list", std::end(FRIENDS)[-1]);
}

INSTANTIATE_TEST_SUITE_P(Friends, InviteListScaling, testing::ValuesIn(FRIENDS));

// Friends who play, in the web layout's bar, read again at a poll and scrolled by its arrow.
class FriendsBarScaling : public ListScaling {};

TEST_P(FriendsBarScaling, PollAndScroll) {
    server.reply(REQUEST_TYPE_GET_LEADERBOARD_FRIENDS, crowdRows(size()));
    play({.layout = Layout::Web});
    gatherCrowd(size());
    timed("poll", [&] { run([bar = &friendsBar()] { bar->resume(); }); });
    timed("scroll", [&] {
        const Point arrow = aimAt(*findNamed(stage(), "scrollLeftButton"));
        press(arrow);
        advance(3s);
        release(arrow);
        advance(1s);
    });
    EXPECT_EQ(friendsBar().totalCells(), size());
    note("friends_bar", std::end(FRIENDS)[-1]);
}

INSTANTIATE_TEST_SUITE_P(Friends, FriendsBarScaling, testing::ValuesIn(FRIENDS));

} // namespace
} // namespace vq
