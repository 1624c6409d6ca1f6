#pragma once

#include "runtime/base/Value.h"
#include "ui/controls/IListProvider.h"
#include "ui/views/BaseController.h"

namespace vq {

class FriendsBarItem;
class JSbaseAction;
class List;
class SrvBaseAction;

/// The friends bar of the bottom strip: a fixed invite cell, and a list of the friends who play, by rising experience.
/// Of its five places, those that they leave free go to friends who do not play yet, or to invite cells.
class FriendsLeaderboardSection : public BaseController, public IListProvider {
public:
    /// The settings that it publishes: the rows by social id, and a list of `UserProfile`s for the boards.
    static constexpr const char* KEY_FRIEND_BY_ID = "friendById";
    static constexpr const char* KEY_USER_FRIENDS = "userFriends";
    static constexpr double GAP_BETWEEN_ITEMS = 5;

    /// The cells are 80 by 95. The list scrolls for as long as one of the two buttons is held.
    FriendsLeaderboardSection(double width, double height, const Ref<DisplayObject>& scrollLeftButton,
                              const Ref<DisplayObject>& scrollRightButton);

    /// These two start and stop the poll of the friends.
    void resume() override;
    void resign() override;

    Ref<BaseView> cellForPosition(int position) override;
    int totalCells() const override { return static_cast<int>(m_cells.size()); }
    double cellAspect() const override;

private:
    Ref<FriendsBarItem> makeCell();
    void stopPolling();
    void handleFriends(const Value& rows);
    void handleFriendsError();
    void askForNonPlayers();
    Callback whileCurrent(void (FriendsLeaderboardSection::*handler)(const Value&));
    void handleUserData(const Value& users);
    void handleNonPlayers(const Value& users);
    int freePlaces() const;
    void arrangeCells();
    void publishFriends() const;

    void handleCellAction(FriendsBarItem& cell);
    void inviteFriend(const std::string& socialId);

    void beginScrolling(int direction);
    void endScrolling();
    void scrollOneStep();

    Value m_placeholder;
    Ref<FriendsBarItem> m_inviteCell;
    Ref<List> m_list;

    std::vector<Value> m_players;
    std::vector<Value> m_nonPlayers;
    std::vector<Value> m_cells; ///< The record of each cell on show.
    Value m_friendById;

    Ref<SrvBaseAction> m_friendsRequest;
    Ref<JSbaseAction> m_lastInvitation;
    /// A query of the social network cannot be cancelled, so its answer must still find the round it left in.
    int m_round = 0;

    int m_scrollDirection = 0; ///< -1 or 1 while a button is held.
    int m_scrollSteps = 0;
};

} // namespace vq
