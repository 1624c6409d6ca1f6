/*
 * Plays chains of social promotions and checks that each popup hands over to the next when it
 * goes, and that the page's like button is there only with its popup. The button lies in the
 * stage's overlay and not inside the popup, so it has to be shown and taken away separately, on a
 * logout too.
 */
#include "core/Logger.h"
#include "support/SocialTest.h"
#include "ui/popups/AlertManager.h"

namespace vq {

namespace {

using testing::ElementsAre;

class SocialPromotions : public SocialTest {
protected:
    /// "show" or "hide" for each command about the page's like button.
    Texts likeButtonCommands() const {
        // Reads the commands from the debug log in order: one that carries an x position shows the
        // button, one without it hides it. The log level must let debug lines through beforehand.
        Texts commands;
        for (const std::string& line : debugLines) {
            if (line.find("> SHOW_LIKE_IFRAME >") != line.npos)
                commands.push_back(line.find("\"x\"") != line.npos ? "show" : "hide");
        }
        return commands;
    }
};

TEST_F(SocialPromotions, EachPopupMovesTheChainOnWhenItGoes) {
    playWithPromotions({.layout = Layout::Web}, {"like", "invite_friends", "send_gifts", "leads_popup", "buy_coins"});
    EXPECT_THAT(openPopups(), ElementsAre("LikePopup"));
    closeTop();
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
    closeTop();
    EXPECT_THAT(openPopups(), ElementsAre("SelectGiftsPopup"));
    // This choice opens the friends popup again, and the chain goes on only after that one closes.
    chooseText("Free coins");
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
    closeTop();
    EXPECT_THAT(openPopups(), ElementsAre("NewCollectLeadsPopup"));
    closeTop();
    EXPECT_THAT(openPopups(), ElementsAre("PromotionBuyCoinsPopup"));
}

TEST_F(SocialPromotions, TheLikeButtonShowsOnlyWhileItsPopupRestsOnTop) {
    playWithPromotions({.layout = Layout::Web}, {"like"});
    const Ref<DisplayObject> arrow = findNamed(top(), "arrow");
    const Point before = arrow->position();
    advance(700ms);
    EXPECT_NE(arrow->position(), before);

    // Set after the popup has opened, so its first show is not logged. The alert then hides the
    // button, closing the alert shows it, and closing the popup hides it.
    Logger::setLogLevel(Logger::DEBUG);
    run([] { AlertManager::shared().showAlert(); });
    closeTop();
    closeTop();
    EXPECT_THAT(likeButtonCommands(), ElementsAre("hide", "show", "hide"));
}

TEST_F(SocialPromotions, ALikeIsReportedAndMovesTheChainOn) {
    playWithPromotions({.layout = Layout::Web}, {"like", "invite_friends"});
    tap(stage().overlay(), "likeButton");
    advance(3s);
    EXPECT_EQ(server.count(REQUEST_TYPE_REPORT_SOCIAL_ACTIONS), 1);
    EXPECT_THAT(openPopups(), ElementsAre("InviteFriendsPopup"));
    EXPECT_FALSE(findNamed(stage().overlay(), "likeButton"));
}

TEST_F(SocialPromotions, ALogoutTakesTheLikeButtonAway) {
    playWithPromotions({.layout = Layout::Web}, {"like"});
    ASSERT_TRUE(findNamed(stage().overlay(), "likeButton"));
    goToBackground();
    EXPECT_FALSE(findNamed(stage().overlay(), "likeButton"));
}

TEST_F(SocialPromotions, TheLeadFormFollowsTheLevelUpOfLevelThree) {
    play({.level = 2});
    controls().setLevel(accountId(), 3);
    advance(5s);
    ASSERT_THAT(openPopups(), ElementsAre("LevelUpPopupSection"));
    choose("closeBtn");
    advance(3s);
    EXPECT_THAT(openPopups(), ElementsAre("NewCollectLeadsPopup"));
}

} // namespace

} // namespace vq
