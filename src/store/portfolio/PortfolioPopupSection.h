#pragma once

#include "data/model/UserModel.h"
#include "runtime/base/Value.h"
#include "ui/controls/IListProvider.h"
#include "ui/popups/PopupBase.h"

#include <unordered_map>

namespace vq {

class ConstrainSliderAndList;
class EventWithData;
class HRadio;
class List;
class PlayerPanel;
class PortfolioTableRow;
class SrvBaseAction;
class VSlider;

enum class AllowBuyCoins { No, Yes };

/// The player's open positions as a table that can be sorted, polled while the popup is on top. The first reply of a
/// login decides which positions are listed; later ones only change their figures. A popup that outlives its login
/// reads its list again, and offers nothing to sell until then.
class PortfolioPopupSection : public PopupBase, public IListProvider {
public:
    explicit PortfolioPopupSection(Ref<UserModel> user, AllowBuyCoins allowBuyCoins = AllowBuyCoins::Yes,
                                   const std::string& popupTitle = "My Portfolio");

    void resume() override;
    void resign() override;

    /// Sells the position of a trade object, unless its sale is out or done or its row was read in an ended login.
    /// Whether the sale went out.
    bool sell(int tradeObjectId);
    /// Takes the position of a trade object off the table, whether or not its row is in view.
    void removeRow(int tradeObjectId);

    Ref<BaseView> cellForPosition(int position) override;
    int totalCells() const override { return static_cast<int>(m_records.size()); }
    double cellAspect() const override { return m_rowHeight; }

protected:
    void start() override;
    void handleCloseButtonClick() override;
    virtual void handleShare();
    virtual Ref<PortfolioTableRow> getPortfilioTableRow(const Value& record);

    const Ref<UserModel>& user() const { return m_user; }
    int accountId() const;
    void startPolling(const ErrorCallback& error);
    void stopPolling();
    void showFooter(double cash, double accountValue);

private:
    Ref<BaseView> buildTable();
    void buildColumnTitles(Sprite& table);
    void buildList(Sprite& table);
    void showLoader();

    void getUserStats();
    void handleUserStatsData(const Value& reply);
    void loadFBImage(const Ref<Sprite>& holder);
    void showResults();

    void handleData(const Value& rows);
    bool isReadInThisLogin() const;
    void updateRecord(const Value& fresh);
    void sortAndShow();
    Ref<PortfolioTableRow> rowOf(int tradeObjectId) const;

    void handleSold(int tradeObjectId);
    void handleSaleError(int tradeObjectId, const Error& error);
    void handleSettled(EventWithData& event);
    void showSalesSettled();
    void handleAutoSale(EventWithData& event);
    void showOwnFigures();
    void handleBuyCoins();

    Ref<UserModel> m_user;
    Ref<PlayerPanel> m_panel;
    Ref<HRadio> m_columnTitles;
    Ref<List> m_list;
    Ref<VSlider> m_slider;
    Ref<ConstrainSliderAndList> m_scrolling;
    Ref<Sprite> m_footer;
    Ref<DisplayObject> m_loader;
    double m_rowHeight;

    Ref<SrvBaseAction> m_updatePortfolioAction;
    std::vector<Value> m_records;
    /// The same records by trade object, since each poll finds every one of them.
    std::unordered_map<int, Value> m_recordById;
    bool m_hasRecords = false;
    /// The login in which the records were read.
    int m_recordsLogin = 0;
    Value m_statistics;
    bool m_areResultsShown = false;
};

} // namespace vq
