/*
 * Declares a popup that is laid out when constructed and gets its figures between resume and
 * resign.
 */
#pragma once

#include "data/model/UserModel.h"
#include "runtime/base/Value.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class BiggestBoard;
class HBox;
class SrvBaseAction;

/// Greets a returning player with what has become of the open positions since the last logout.
class LastSessionComparePopupSection : public PopupBase {
public:
    explicit LastSessionComparePopupSection(double logoutTotalAssets = 0);

    void resume() override;
    void resign() override;

private:
    Ref<DisplayObject> buildPanel();
    Ref<DisplayObject> buildMainBoard();
    void handleData(const Value& rows);
    void showCount(int count);
    void handleFiguresChange();
    void showTotals();
    void showLogos(const std::vector<Value>& records);
    void showExtremes(const std::vector<Value>& records);
    void handleShare();
    void handleView();

    Ref<UserModel> m_user;
    // In whole coins, as the constructor cuts off the fraction.
    double m_logoutTotalAssets;
    Ref<BiggestBoard> m_differenceBoard;
    Ref<BiggestBoard> m_totalBoard;
    Ref<TextField> m_countText;
    Ref<TextField> m_moreLink;
    Ref<HBox> m_logos;
    Ref<BiggestBoard> m_loserBoard;
    Ref<BiggestBoard> m_gainerBoard;
    // Kept so that resign can cancel it; null before the first resume and after a resign.
    Ref<SrvBaseAction> m_portfolioRequest;
    // Set by showTotals, and lets handleFiguresChange redraw the totals only once they have been
    // shown.
    bool m_showsTotals = false;
};

} // namespace vq
