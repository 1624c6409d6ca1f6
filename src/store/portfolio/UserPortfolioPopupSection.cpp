/*
 * Shows a player's portfolio with two live sources: the base class's polling for the table and a
 * request of its own for the player's coins and total value. resume starts both and resign ends
 * both. Each usable reply is written into the user record and from there into the footer.
 */
#include "store/portfolio/UserPortfolioPopupSection.h"

#include "core/protocol/SrvActionEngine.h"
#include "core/stats/Report.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SocialRequests.h"
#include "runtime/text/TextField.h"
#include "store/Sharing.h"
#include "store/portfolio/PortfolioTableRow.h"

#include <cmath>

namespace vq {

UserPortfolioPopupSection::UserPortfolioPopupSection(Ref<UserModel> user)
    : PortfolioPopupSection(std::move(user), AllowBuyCoins::No, "Friend's Portfolio") {
    titleTextField()->setX((width() - titleTextField()->width()) / 2);
}

void UserPortfolioPopupSection::resume() {
    startPolling({});
    // The previous action goes first, so a second resume without a resign between them does not
    // leave two requests at work.
    SrvActionEngine::removeAction(m_updateUserDataAction);
    m_updateUserDataAction = make<SrvActionGetVolitileUserDetailsWithId>(
        accountId(), Callback{this, &UserPortfolioPopupSection::handleUserData}, ErrorCallback{}, Lazy::Yes);
    SrvActionEngine::addAction(m_updateUserDataAction, 1, SendAtOnce::Yes);
    reportSection("Portfolio/" + user()->extId);
}

void UserPortfolioPopupSection::resign() {
    stopPolling();
    SrvActionEngine::removeAction(std::exchange(m_updateUserDataAction, nullptr));
}

void UserPortfolioPopupSection::handleUserData(const Value& reply) {
    // An empty reply leaves the last figures standing.
    if (!reply)
        return;
    // The fraction is cut off, not rounded: 1999.9 becomes 1999.
    user()->coins = std::trunc(reply["coins"].toNumber());
    user()->totalAssets = std::trunc(reply["totalValue"].toNumber());
    showFooter(user()->coins, user()->totalAssets);
}

Ref<PortfolioTableRow> UserPortfolioPopupSection::getPortfilioTableRow(const Value& record) {
    // This compares the objects, not the account ids: a second record of the same player would
    // hide the buttons.
    const bool isOwnRecord = user().get() == UserModel::current().get();
    return make<PortfolioTableRow>(record, this, isOwnRecord ? SellButtons::Shown : SellButtons::Hidden);
}

void UserPortfolioPopupSection::handleShare() {
    sharePortfolio("Friend Portfolio", SrvActionReportSocialActivity::CONTEXT_TYPE_FRIEND_PORTFOLIO, accountId());
}

} // namespace vq
