/*
 * Feeds events of the hosting web page to the game and checks which popups are open afterwards.
 * Each event goes through JSbaseAction::receivePageEvent, inside the fixture's run(), and
 * openPopups() gives the names to compare. Comparing the whole list also proves that no second
 * popup is left underneath.
 */
#include "core/protocol/Protocol.h"
#include "data/commands/JSbaseAction.h"
#include "lobby/GameSection.h"
#include "support/StoreTest.h"

namespace vq {

namespace {

using Names = std::vector<std::string>;

class PageEvents : public StoreTest {
protected:
    void pageSays(const char* type) {
        run([type] { JSbaseAction::receivePageEvent(type); });
    }
};

TEST_F(PageEvents, EachTabOpensItsPopupAndTheGamesTabClosesIt) {
    play({.layout = Layout::Web});
    for (const auto& [type, popup] : {std::pair{JSbaseAction::OPEN_BUY_WINDOW, "BuyCoinsPopupSection"},
                                      {JSbaseAction::INVITE_FRIENDS, "InviteFriendsPopup"},
                                      {JSbaseAction::FREE_GIFTS, "SelectGiftsPopup"}}) {
        pageSays(type);
        EXPECT_EQ(openPopups(), Names{popup});
        pageSays(JSbaseAction::RESUME_APP);
        EXPECT_EQ(openPopups(), Names{});
    }

    // A tab chosen while another popup is open replaces it instead of stacking, and this holds for
    // a second visit to the store too.
    pageSays(JSbaseAction::INVITE_FRIENDS);
    pageSays(JSbaseAction::OPEN_BUY_WINDOW);
    EXPECT_EQ(openPopups(), Names{"BuyCoinsPopupSection"});
    pageSays(JSbaseAction::FREE_GIFTS);
    pageSays(JSbaseAction::OPEN_BUY_WINDOW);
    EXPECT_EQ(openPopups(), Names{"BuyCoinsPopupSection"});
}

TEST_F(PageEvents, ALikeIsReportedAndEitherAnswerClosesTheLikePopup) {
    // The number is how many social action reports the server should get: none for an unlike, one
    // for a like.
    for (const auto& [type, reports] : {std::pair{JSbaseAction::USER_UNLIKED, 0}, {JSbaseAction::USER_LIKED, 1}}) {
        restartClient();
        prepare({.layout = Layout::Web});
        controls().offerPromotions({"like"});
        play();
        advance(3s);
        ASSERT_EQ(openPopups(), Names{"LikePopup"});
        pageSays(type);
        EXPECT_EQ(openPopups(), Names{});
        EXPECT_EQ(server.count(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS), reports);
    }
}

TEST_F(PageEvents, NoStoreOpensAtLevelOneOnTheDeviceOrAfterTheGameHasGone) {
    // The tutorial is switched off so that level one alone keeps the store closed; the second
    // player has the level but is on the device.
    const Player newcomer{.layout = Layout::Web, .level = 1, .settings = {R"(DISABLE_TUTORIAL="1")"}};
    for (const Player& player : {newcomer, Player{.layout = Layout::Device, .level = 6}}) {
        restartClient();
        play(player);
        pageSays(JSbaseAction::OPEN_BUY_WINDOW);
        EXPECT_EQ(openPopups(), Names{});
    }

    restartClient();
    play({.layout = Layout::Web});
    // The page can still send events once the game section is gone, and such an event must do
    // nothing.
    GameSection::shared()->destroy();
    pageSays(JSbaseAction::OPEN_BUY_WINDOW);
    EXPECT_EQ(openPopups(), Names{});
}

} // namespace

} // namespace vq
