#pragma once

#include "ui/views/BaseView.h"

namespace vq {

class BitmapData;
class HourlyBonusSection;
class LeaderboardPlayers;
class SrvBaseAction;
class Value;

/// The strip at the foot of the lobby: the friends list, the gift and leaderboard buttons and the hourly bonus. On the
/// device the friends list opens above it; in the web layout it is always there.
class BottomStrip : public BaseView {
public:
    BottomStrip();

    void startGiftsPoll();
    /// Opens or closes the device's friends list. An anonymous player is asked to connect instead.
    void showHideFriends();
    void closeFriendsList();
    void loadLeaderboardButtonImage(const std::string& path);
    /// A click elsewhere no longer closes the friends list.
    void stopWatchingStage();
    void destroy();

private:
    void buildFriendsList();
    Ref<DisplayObject> makeFriendsList(Size size);
    void wireButtons();

    void setFriendsListOpen(bool open);
    void handleStageClick(Event& event);
    void showGiftCount(int count);
    void giftsUpdateHandler();
    void updateLeaderBoardButton(const Value& user);
    void showLeaderPicture(const Ref<BitmapData>& picture);

    void showSelectGifts();
    void showReceivedGifts();
    void showLeaderboard();

    Ref<Sprite> m_panel;
    Ref<DisplayObject> m_friendsList;
    Ref<LeaderboardPlayers> m_leaderboardPlayers;
    Ref<HourlyBonusSection> m_hourlyBonus;
    Ref<SrvBaseAction> m_giftsPoll;
    bool m_isFriendsListOpen = false;
};

} // namespace vq
