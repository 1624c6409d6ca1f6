/*
 * Posts to the player's feed and prepares the report that follows a successful post.
 * sharePortfolio fills in a fixed text around the player's total and hands it to postShare, which
 * adds the configured link and the full picture address.
 */
#include "store/Sharing.h"

#include "core/config/Config.h"
#include "data/actions/SocialRequests.h"
#include "data/commands/SocialCommands.h"
#include "data/model/Model.h"
#include "store/portfolio/PortfolioRecords.h"

namespace vq {

void postShare(const Share& share, const ErrorCallback& error) {
    const FeedPost post{
        .name = share.name,
        .caption = share.caption,
        .description = share.description,
        .link = Config::Instance().getValueFor("SHARE_LINK").toText(),
        .picture = Config::assetUrl(share.picture),
    };
    // Captures a copy of share: the reference may be to a temporary, as in sharePortfolio, that is
    // gone by the time the network answers.
    const auto report = detached([share] {
        make<SrvActionReportSocialActivity>(SrvActionReportSocialActivity::ACTIVITY_TYPE_SHARE, share.contextType,
                                            share.contextId, share.caption);
    });
    make<FBActionShare>(share.codeName, post, report, error);
}

void sharePortfolio(const std::string& codeName, int contextType, int contextId) {
    postShare({
        .codeName = codeName,
        .picture = "vq_logo_200.png",
        .name = "My fortune is on the rise!",
        .caption = "I have over " + moneyText(Model::shared().data()["totalValue"].toNumber()) + " at Velquist.",
        .description = "Trade the markets with virtual coins, race your friends and grow a fortune. Come and play!",
        .contextType = contextType,
        .contextId = contextId,
    });
}

} // namespace vq
