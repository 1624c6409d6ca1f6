#pragma once

#include "store/portfolio/PortfolioPopupSection.h"

namespace vq {

/// Another player's portfolio: nothing can be sold, and the footer follows that player's figures.
class UserPortfolioPopupSection : public PortfolioPopupSection {
public:
    /// The polled "coins" and "totalAssets" are written into the record.
    explicit UserPortfolioPopupSection(Ref<UserModel> user);

    void resume() override;
    void resign() override;

protected:
    void handleShare() override;
    Ref<PortfolioTableRow> getPortfilioTableRow(const Value& record) override;

private:
    void handleUserData(const Value& reply);

    Ref<SrvBaseAction> m_updateUserDataAction;
};

} // namespace vq
