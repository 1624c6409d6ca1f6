/*
 * Opens popups and the win overlay from constructors, so making a command object is the whole
 * call. The stores and portfolios go through openStretched, which applies the device's stretch,
 * whereas the win overlay goes to FXManager together with a sound.
 */
#include "store/StoreCommands.h"

#include "core/config/Config.h"
#include "data/commands/PageCommands.h"
#include "data/model/GameBoardModel.h"
#include "data/model/TradeObjectVO.h"
#include "sound/SoundAssets.h"
#include "store/portfolio/UserPortfolioPopupSection.h"
#include "store/rewards/JackpotWinAnimation.h"
#include "store/shop/BuyCoinsPopupSection.h"
#include "store/shop/BuyLeveragePopupSection.h"
#include "ui/animation/FXManager.h"

namespace vq {

namespace {

/// How the device draws a popup taller. The layer centres it by its unstretched height, hence the offset.
struct DeviceStretch {
    double scaleY;
    double yOffset;
};

// At 1.16, a popup 500 tall is drawn 580 tall; the negative offset moves it up to make up for the
// growth.
constexpr DeviceStretch STORE_STRETCH{1.16, -45};
constexpr DeviceStretch PORTFOLIO_STRETCH{1.12, -35};
// Gains are profit divided by investment: 50 earned on 100 is 0.5.
constexpr double BIG_WIN_GAIN = 0.5;
constexpr double JACKPOT_GAIN = 1;

void openStretched(const Ref<DisplayObject>& popup, DeviceStretch deviceStretch) {
    // Off mobile the scale is 1 and the offset 0, so the popup keeps its natural shape.
    const DeviceStretch stretch = Config::isMobile() ? deviceStretch : DeviceStretch{1, 0};
    popup->setScaleY(stretch.scaleY);
    openPopup(popup, Capture::No, {.yCenterOffset = stretch.yOffset});
}

void removeOpenPopup(std::string_view className) {
    PopupManager::removePopup(PopupManager::findPopup(className));
}

} // namespace

LocalActionShowBuyCoinsPopup::LocalActionShowBuyCoinsPopup(const Ref<PromotionMessageVO>& promotionalMessage) {
    removeOpenPopup("InviteFriendsPopup");
    removeOpenPopup("SelectGiftsPopup");
    // The two other popups are gone by now even if the coin store was already open. In that case
    // the open store stays, and the new message is not used.
    if (PopupManager::findPopup("BuyCoinsPopupSection"))
        return;
    openStretched(make<BuyCoinsPopupSection>(promotionalMessage), STORE_STRETCH);
    make<JSActionChangeTab>(JSActionChangeTab::TAB_BUY_COINS);
}

LocalActionShowBuyLeveragePopup::LocalActionShowBuyLeveragePopup() {
    openStretched(make<BuyLeveragePopupSection>(), STORE_STRETCH);
}

LocalActionShowPortfolio::LocalActionShowPortfolio(const Ref<UserModel>& user, ClearAllPopups clearAllPopups) {
    // Clearing has to come before opening, or it would take the new popup away too.
    if (clearAllPopups == ClearAllPopups::Yes)
        PopupManager::clear();
    if (user)
        openStretched(make<UserPortfolioPopupSection>(user), PORTFOLIO_STRETCH);
    else
        openStretched(make<PortfolioPopupSection>(UserModel::current()), PORTFOLIO_STRETCH);
}

LocalActionTestAndShowPostSell::LocalActionTestAndShowPostSell(int tradeObjectId, bool firedFromGameboard) {
    if (!firedFromGameboard || Config::isMobile())
        return;
    const Ref<TradeObjectVO> tradeObject = GameBoardModel::instance().getTradeObjectById(tradeObjectId);
    if (!tradeObject)
        return;
    const auto position = tradeObject->volytileData();
    // The investment is tested before it is used as a divisor, so a position without one ends
    // here.
    if (!position || !(position->investment > 0 && position->profit / position->investment >= BIG_WIN_GAIN))
        return;

    // With 100 invested, a profit of 60 is a big win and the overlay gets 160; a profit of 100
    // reaches 1 and is a jackpot, with 200.
    const bool isJackpot = position->profit / position->investment >= JACKPOT_GAIN;
    const int type = isJackpot ? JackpotWinAnimation::JACKPOT_TYPE : JackpotWinAnimation::BIG_WIN_TYPE;
    // The overlay arrives as an argument, so the callback needs nothing from this command, which
    // may be gone by then.
    const auto close = detached([](JackpotWinAnimation& overlay) { FXManager::remove(&overlay); });
    FXManager::add(make<JackpotWinAnimation>(position->profit + position->investment, type, close));
    SoundAssets::play(isJackpot ? SoundAssets::JACKPOT_ANIMATION : SoundAssets::BIG_WIN_ANIMATION);
}

} // namespace vq
