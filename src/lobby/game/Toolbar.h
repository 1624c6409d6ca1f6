#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class ProgressBar;
class TooltipNextLevelInfo;
class Value;

/// The bar at the top of the game section: the player's figures, the store and portfolio buttons, and the power-play
/// recharge countdown that drops out from beneath it. It follows `Model` while resumed.
class Toolbar : public Sprite {
public:
    Toolbar();

    void resume();
    void resign();

    /// Shows the polled figures, or the tutorial's while it mocks them.
    void handleModelChange();
    void showLevelNumber(int number);
    /// How far down, in the toolbar's space, the recharge countdown reaches when it is out.
    double countdownBottom() const;

private:
    void buildCountdown();
    Ref<ProgressBar> buildProgressBar(const char* areaName, const std::string& symbolPrefix);
    void buildNextLevelInfo();
    void wireButtons();

    void showPowerPlay(const Value& figures, const Value& level);
    void showExperience(const Value& figures, const Value& level, double xpFloor, bool isLastLevel);
    void handleLeverageChange();
    void showPortfolioCount();
    void handlePortfolioCountChange();
    void toggleNextLevelInfo();
    void hideNextLevelInfo();

    void showBuyLeveragePopup();
    void showBuyCoinsPopup();
    void showPortfolio();

    Ref<Sprite> m_countdown;
    Ref<Sprite> m_art;
    Ref<ProgressBar> m_leverageBar;
    Ref<ProgressBar> m_levelBar;
    Ref<Sprite> m_infoIcon;
    Ref<TooltipNextLevelInfo> m_nextLevelInfo;
    bool m_isCountdownOut = false;
};

} // namespace vq
