/*
 * Fills the friends bar from three sources: the polled leaderboard, the social network's data on
 * those players, and friends who do not play. resume starts the poll; each good answer opens a new
 * round, and the queries that follow carry its number, so that answers of an earlier round are
 * dropped. arrangeCells then builds all the cells anew, and the list fetches them through the
 * provider methods. m_players and m_friendById hold the same records, so details merged through
 * one show in the other. Scrolling runs apart from this, as a chain of tweens that goes on while a
 * button is held.
 */
#include "social/friends/FriendsLeaderboardSection.h"

#include "core/Logger.h"
#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/protocol/SrvActionEngine.h"
#include "data/actions/SocialRequests.h"
#include "data/commands/SocialCommands.h"
#include "data/model/Records.h"
#include "data/model/UserProfile.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "social/SocialPopupCommands.h"
#include "social/SocialRows.h"
#include "social/friends/FriendsBarItem.h"
#include "ui/controls/HBox.h"
#include "ui/controls/List.h"
#include "ui/navigation/LocalActionFullScreenMode.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr int MIN_CELLS = 5;
constexpr double PLACEHOLDER_XP = -1000000;
constexpr int POLL_TICKS = 600;

constexpr int LEFTWARD = -1;
constexpr int RIGHTWARD = 1;
constexpr int SHORT_STEPS = 10;
constexpr int CELLS_IN_A_LONG_STEP = 5;
constexpr double SCROLL_PIXELS_PER_SECOND = 90;

double experienceOf(const Value& row) {
    const double experience = row["currentXp"].toNumber();
    // A row without a readable number counts as 0, because NaN compares false with everything and
    // would spoil the sort.
    return std::isnan(experience) ? 0 : experience;
}

Ref<UserProfile> profileOf(const Value& row) {
    const auto profile = make<UserProfile>();
    profile->intId = row["accountId"].toText();
    profile->extId = row["uid"].toText();
    profile->profileImg = row["pic_square"].toText();
    profile->firstName = row["first_name"].toText();
    profile->lastName = row["last_name"].toText();
    return profile;
}

} // namespace

FriendsLeaderboardSection::FriendsLeaderboardSection(double width, double height,
                                                     const Ref<DisplayObject>& scrollLeftButton,
                                                     const Ref<DisplayObject>& scrollRightButton)
    : BaseController(width, height),
      m_placeholder(Value::record({{"type", FriendsBarItem::TYPE_INVITE}, {"currentXp", PLACEHOLDER_XP}})) {
    const auto row = addChild(make<HBox>(width, height, GAP_BETWEEN_ITEMS));
    m_inviteCell = row->addChild(makeCell());
    m_inviteCell->setData(m_placeholder);
    m_list = row->addChild(make<List>(width - m_inviteCell->width(), height, List::DIRECTION_HORIZONTAL));

    scrollLeftButton->addEventListener(PointerEvent::MOUSE_DOWN, {this, [this] { beginScrolling(LEFTWARD); }});
    scrollRightButton->addEventListener(PointerEvent::MOUSE_DOWN, {this, [this] { beginScrolling(RIGHTWARD); }});
}

Ref<FriendsBarItem> FriendsLeaderboardSection::makeCell() {
    return make<FriendsBarItem>(FriendsBarItem::Action{this, &FriendsLeaderboardSection::handleCellAction});
}

Ref<BaseView> FriendsLeaderboardSection::cellForPosition(int position) {
    Ref<FriendsBarItem> cell = m_list->reusedCell().as<FriendsBarItem>();
    if (!cell)
        cell = makeCell();
    cell->setData(m_cells.at(position));
    return cell;
}

double FriendsLeaderboardSection::cellAspect() const {
    return m_inviteCell->width() + GAP_BETWEEN_ITEMS;
}

void FriendsLeaderboardSection::resume() {
    // Passing no users merges nothing and just arranges and publishes, so after resign the bar
    // shows five invite cells until the first answer.
    handleUserData(nullptr);
    stopPolling();
    m_friendsRequest =
        make<SrvGetLeaderBoardFrieds>(Callback{this, &FriendsLeaderboardSection::handleFriends},
                                      ErrorCallback{this, &FriendsLeaderboardSection::handleFriendsError}, Lazy::Yes);
    SrvActionEngine::addAction(m_friendsRequest, POLL_TICKS, SendAtOnce::Yes);
}

void FriendsLeaderboardSection::resign() {
    stopPolling();
    // Answers still under way now belong to an old round and cannot refill the emptied bar.
    ++m_round;
    m_players.clear();
    m_nonPlayers.clear();
    m_cells.clear();
    // Only the handle is let go; the record published in Config stays there until the next answer
    // puts a new one in its place.
    m_friendById = nullptr;
    m_list->clear();
}

void FriendsLeaderboardSection::stopPolling() {
    SrvActionEngine::removeAction(std::exchange(m_friendsRequest, nullptr));
}

void FriendsLeaderboardSection::handleFriends(const Value& rows) {
    ++m_round;
    if (!m_friendById) {
        m_friendById = Value::record();
        // Published while still empty: Config and the section share the record, so the players put
        // in below are seen there too.
        Config::Instance().addValue(KEY_FRIEND_BY_ID, m_friendById);
    }
    m_players = rowsOf(rows);
    m_nonPlayers.clear();
    for (const Value& player : m_players)
        m_friendById.set(player["extId"].toText(), player);

    // Without players there are no ids to ask about, so the bar is arranged at once.
    if (m_players.empty())
        handleUserData(nullptr);
    else
        make<FBActionGetFBUserData>(columnOf(m_players, "extId"),
                                    whileCurrent(&FriendsLeaderboardSection::handleUserData));
    askForNonPlayers();
}

void FriendsLeaderboardSection::handleFriendsError() {
    Logger::error("ERROR getiing friends with 'SrvGetLeaderBoardFrieds'");
    // The players of the last good answer stay as they are, and the free places can still be
    // filled.
    askForNonPlayers();
}

void FriendsLeaderboardSection::askForNonPlayers() {
    if (freePlaces() > 0)
        make<FBActionGetMyFriends>(whileCurrent(&FriendsLeaderboardSection::handleNonPlayers));
}

Callback FriendsLeaderboardSection::whileCurrent(void (FriendsLeaderboardSection::*handler)(const Value&)) {
    return {this, [this, handler, round = m_round](const Value& users) {
                // The captured round is the number at the time of asking. If handleFriends or
                // resign has raised m_round from 4 to 5 since then, the answer of round 4 is
                // ignored.
                if (round == m_round)
                    (this->*handler)(users);
            }};
}

void FriendsLeaderboardSection::handleUserData(const Value& users) {
    for (const Value& user : users.items()) {
        if (!user.has("uid"))
            continue;
        const Value player = m_friendById[user["uid"].toText()];
        // Written into the shared record, so the row in m_players gains these details before the
        // cells are arranged.
        for (const auto& [key, value] : user.entries())
            player.set(key, value);
    }
    arrangeCells();
    publishFriends();
}

void FriendsLeaderboardSection::handleNonPlayers(const Value& users) {
    m_nonPlayers = rowsOf(users.clone());
    for (const Value& user : m_nonPlayers)
        user.set("type", FriendsBarItem::TYPE_INVITE_FRIEND);
    arrangeCells();
}

int FriendsLeaderboardSection::freePlaces() const {
    // Held at 0 from below: seven players leave no place free, not -2.
    return std::max(0, MIN_CELLS - static_cast<int>(m_players.size()));
}

// Built whole each time, so it does not matter which of the two queries answers first. Either way the bar ends scrolled
// to its end, where the friends with most experience are.
void FriendsLeaderboardSection::arrangeCells() {
    // With two players and one friend who does not play, three places are free: the cells are two
    // placeholders, that friend and the two players. When there are more such friends than places,
    // those at the end of their list are taken.
    const int guests = std::min(freePlaces(), static_cast<int>(m_nonPlayers.size()));
    stableSortBy(m_players, experienceOf);
    m_cells.assign(freePlaces() - guests, m_placeholder);
    m_cells.insert(m_cells.end(), m_nonPlayers.end() - guests, m_nonPlayers.end());
    m_cells.insert(m_cells.end(), m_players.begin(), m_players.end());
    if (m_list->provider())
        m_list->refresh();
    else
        m_list->setProvider(this);
    m_list->setValue(1);
}

void FriendsLeaderboardSection::publishFriends() const {
    const Value profiles = Value::list();
    for (const Value& player : m_friendById.items())
        profiles.push(profileOf(player));
    Config::Instance().addValue(KEY_USER_FRIENDS, profiles);
}

void FriendsLeaderboardSection::handleCellAction(FriendsBarItem& cell) {
    const Value type = cell.data()["type"];
    if (Config::isAnonymous())
        Shell::needToConnect();
    else if (type == FriendsBarItem::TYPE_INVITE)
        make<LocalActionShowInviteFriends>();
    else if (type == FriendsBarItem::TYPE_INVITE_FRIEND)
        inviteFriend(cell.data()["uid"].toText());
}

void FriendsLeaderboardSection::inviteFriend(const std::string& socialId) {
    // One invitation at a time: a second click while the last one is busy does nothing.
    if (m_lastInvitation && m_lastInvitation->state() == STATE_BUSY)
        return;
    if (stage() && stage()->displayState() == DisplayState::FullScreen)
        make<LocalActionFullScreenMode>();
    m_lastInvitation = make<FBActionInviteFriends>(Callback{}, ErrorCallback{}, std::vector{socialId});
}

void FriendsLeaderboardSection::beginScrolling(int direction) {
    if (!stage() || !m_list->provider())
        return;
    // Listened for on the stage, since the pointer may have left the button when it is let go.
    stage()->addEventListener(PointerEvent::MOUSE_UP, {this, &FriendsLeaderboardSection::endScrolling});
    m_scrollDirection = direction;
    m_scrollSteps = 0;
    scrollOneStep();
}

void FriendsLeaderboardSection::endScrolling() {
    // The running tween is left to finish its step; scrollOneStep then sees 0 and starts no other.
    m_scrollDirection = 0;
}

void FriendsLeaderboardSection::scrollOneStep() {
    if (m_scrollDirection == 0)
        return;
    // Cells 80 wide with a gap of 5 give steps of 85 pixels in about 0.94 seconds. From the
    // eleventh step on, a step is 425 pixels in about 4.7 seconds, so the speed stays the same
    // while the tweens grow longer.
    const double distance = (++m_scrollSteps > SHORT_STEPS ? CELLS_IN_A_LONG_STEP : 1) * cellAspect();
    const double target = m_list->offset() + m_scrollDirection * distance;
    // A button pressed again before the last step ends would otherwise leave two tweens pulling at
    // the offset.
    removeTweens(*m_list);
    tween(*m_list)
        .to(property<&List::offset, &List::setOffset>, std::min(target, m_list->maxOffset()))
        .seconds(distance / SCROLL_PIXELS_PER_SECOND)
        .then({this, &FriendsLeaderboardSection::scrollOneStep});
}

} // namespace vq
