/*
 * Builds the popup that lists the player's open positions and keeps it up to date. The constructor
 * lays out panel, table and buttons; start asks once for the player's statistics, while resume and
 * resign switch the polling and the listeners on and off. Poll replies go through handleData into
 * m_records, which the list reads by position, and m_recordById, which finds a record by trade
 * object. A sale starts in sell and ends in handleSettled or handleSaleError, with SrvActionSell
 * holding its state in between. Rows come and go as the list reuses them, so that state is asked
 * for again whenever a cell is filled.
 */
#include "store/portfolio/PortfolioPopupSection.h"

#include "core/ConstrainSliderAndList.h"
#include "core/Logger.h"
#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/events/AppEventDispatcher.h"
#include "core/events/EventWithData.h"
#include "core/protocol/SrvActionEngine.h"
#include "core/stats/Report.h"
#include "core/text/FigureForms.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SocialRequests.h"
#include "data/actions/SrvActionGetAsset.h"
#include "data/actions/TradingRequests.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "runtime/display/Bitmap.h"
#include "store/PopupBackdrop.h"
#include "store/Sharing.h"
#include "store/portfolio/PlayerPanel.h"
#include "store/portfolio/PortfolioRecords.h"
#include "store/portfolio/PortfolioTableRow.h"
#include "store/shop/BuyCoinsPopupSection.h"
#include "ui/controls/HRadio.h"
#include "ui/controls/List.h"
#include "ui/controls/VSlider.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr Size CONTENT_SIZE{628, 450};
constexpr double PANEL_X = -28;
// The box ends at 170 + 270 = 440, inside the content height of 450. Positions of titles, list,
// slider and footer are relative to this box, not to the popup.
constexpr Rect TABLE_BOX{0, 170, 628, 270};
constexpr double TABLE_CORNER = 20;
constexpr uint32_t TABLE_COLOR = 0x222222;
constexpr Rect LIST_BOX{0, 32, 608, 160};
constexpr uint32_t LIST_COLOR = 0x111111;
// The slider starts 4 to the right of the list, which ends at 608, and ends at 612 + 15 = 627,
// just inside the table's width of 628.
constexpr Rect SLIDER_BOX{612, 32, 15, 160};
constexpr double FOOTER_GAP = 2;
constexpr uint32_t BUTTON_COLOR = 0x0389E8;
constexpr bool WITH_STATIC_DATA = true;

// The key is the field of a portfolio record by which the column sorts.
struct Column {
    const char* title;
    double width;
    const char* key;
};

// The index here is the value of the title radio, so NAME_COLUMN and FIRST_LIVE_COLUMN must follow
// when the order changes. The widths add up to the table's width: 188 + 85 + 85 + 100 + 170 = 628.
constexpr Column COLUMNS[] = {
    {"Products", 188, "name"},       {"Investment", 85, "investment"}, {"Power Play", 85, "leverage"},
    {"Current Value", 100, "value"}, {"Change", 170, "change"},
};
constexpr int NAME_COLUMN = 0;
/// From here on the figures move with every poll.
constexpr int FIRST_LIVE_COLUMN = 3;

int idOf(const Value& record) {
    return record["id"].toInt();
}

/// Never NaN, which would spoil a sort and a sum.
double figureOf(const Value& record, std::string_view key) {
    const double figure = record[key].toNumber();
    // NaN compares false with every number, so a sort would lose its consistent order, and one
    // such record would turn a whole total into NaN.
    return std::isnan(figure) ? 0 : figure;
}

} // namespace

// A throwaway row is built just to measure its height, which cellAspect then gives the list for
// the popup's whole life.
PortfolioPopupSection::PortfolioPopupSection(Ref<UserModel> user, AllowBuyCoins allowBuyCoins,
                                             const std::string& popupTitle)
    : m_user(std::move(user)), m_rowHeight(make<PortfolioTableRow>()->height()) {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    m_panel = content->addChild(make<PlayerPanel>());
    m_panel->setX(PANEL_X);
    content->addChild(buildTable());

    PopupFrame frame{.title = popupTitle};
    // The handler is virtual, so a subclass that overrides handleShare gets the click of this
    // button too.
    frame.buttons.push_back({"Share Portfolio", BUTTON_COLOR, {this, &PortfolioPopupSection::handleShare}});
    if (allowBuyCoins == AllowBuyCoins::Yes)
        frame.buttons.push_back({"Buy Coins!", BUTTON_COLOR, {this, &PortfolioPopupSection::handleBuyCoins}});
    buildFrame(content, frame);
    addPopupBackdrop(*contentContainer());
}

// The statistics are requested here rather than in resume, so that coming back from another popup
// does not ask for them again.
void PortfolioPopupSection::start() {
    PopupBase::start();
    getUserStats();
    reportStep({"Navigation", "view own portfolio", "", 1});
}

Ref<BaseView> PortfolioPopupSection::buildTable() {
    const auto table = make<BaseView>(TABLE_BOX.width, TABLE_BOX.height);
    table->setPosition(TABLE_BOX.topLeft());
    table->setCornerRadius(TABLE_CORNER);
    table->setBackgroundColor(TABLE_COLOR);
    buildColumnTitles(*table);
    buildList(*table);
    m_footer = table->addChild(makeSymbol("asset_portfolioSubSection"));
    // The footer sits right below the list, at 32 + 160 + 2 = 194 within the table.
    m_footer->setY(LIST_BOX.y + LIST_BOX.height + FOOTER_GAP);
    table->setMaskToBounds(true);
    return table;
}

void PortfolioPopupSection::buildColumnTitles(Sprite& table) {
    m_columnTitles = table.addChild(make<HRadio>(TABLE_BOX.width, LIST_BOX.y, 0));
    for (const Column& column : COLUMNS)
        m_columnTitles->addChild(AssetFactory::ButtonForPortfolioTitle(column.width, LIST_BOX.y, column.title));
    // Choosing a title before the first reply shows nothing yet, but sortAndShow reads the radio
    // again when the records arrive, so the choice still counts.
    m_columnTitles->addEventListener(Event::CHANGE, {this, &PortfolioPopupSection::sortAndShow});
}

void PortfolioPopupSection::buildList(Sprite& table) {
    m_list = table.addChild(make<List>(LIST_BOX.width, LIST_BOX.height));
    m_list->setPosition(LIST_BOX.topLeft());
    m_list->setBackgroundColor(LIST_COLOR);

    const auto track = table.addChild(makeSymbol("asset_sliderHotArea"));
    track->setSize(SLIDER_BOX.width, SLIDER_BOX.height);
    track->setPosition(SLIDER_BOX.topLeft());

    const auto thumb = makeSymbol("asset_sliderGadget");
    thumb->setWidth(SLIDER_BOX.width);
    // The slider runs from 0 to 1 whatever the number of rows; removeRow sets it back to the 0
    // end.
    m_slider = table.addChild(make<VSlider>(SLIDER_BOX.width, SLIDER_BOX.height, thumb, 0, 1));
    m_slider->setPosition(SLIDER_BOX.topLeft());
    m_slider->setEnabled(false);
    // The helper receives plain pointers to both controls, while the popup holds references to the
    // controls and to the helper.
    m_scrolling = make<ConstrainSliderAndList>(m_slider.get(), m_list.get());
}

int PortfolioPopupSection::accountId() const {
    return Value(m_user->intId).toInt();
}

// Every listener added here has its counterpart in resign; a new one must be added to both, or the
// popup would go on reacting while another lies on top.
void PortfolioPopupSection::resume() {
    Model::shared().addEventListener(Event::CHANGE, {this, &PortfolioPopupSection::showOwnFigures});
    AppEventDispatcher::addEventListener(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE,
                                         {this, &PortfolioPopupSection::handleAutoSale});
    AppEventDispatcher::addEventListener(AppEventDispatcher::WORK_SETTLED,
                                         {this, &PortfolioPopupSection::handleSettled});
    // Settlements announced while the listeners were off are caught up here, before polling starts
    // again.
    showSalesSettled();
    showOwnFigures();
    startPolling(detached([](const Error& error) { Logger::error("handle portfolio error " + error.toString()); }));
    reportSection("Portfolio/Me");
}

void PortfolioPopupSection::resign() {
    Model::shared().removeEventListener(Event::CHANGE, {this, &PortfolioPopupSection::showOwnFigures});
    AppEventDispatcher::removeEventListener(AppEventDispatcher::TRADE_OBJECT_AUTO_SALE,
                                            {this, &PortfolioPopupSection::handleAutoSale});
    AppEventDispatcher::removeEventListener(AppEventDispatcher::WORK_SETTLED,
                                            {this, &PortfolioPopupSection::handleSettled});
    stopPolling();
}

// An earlier poll is dropped before the new one is registered, so this popup has one polling
// action at a time. The error callback belongs to the caller, which lets a subclass report in its
// own way.
void PortfolioPopupSection::startPolling(const ErrorCallback& error) {
    showLoader();
    stopPolling();
    m_updatePortfolioAction = make<SrvActionUpdatePortfolio>(
        accountId(), WITH_STATIC_DATA, Callback{this, &PortfolioPopupSection::handleData}, error, Lazy::Yes);
    SrvActionEngine::addAction(m_updatePortfolioAction, 1, SendAtOnce::Yes);
}

void PortfolioPopupSection::stopPolling() {
    // The member is emptied in the same step, so a second call does not hand over the same action
    // twice.
    SrvActionEngine::removeAction(std::exchange(m_updatePortfolioAction, nullptr));
}

void PortfolioPopupSection::showLoader() {
    // One loader at most, and none once records have been read: a later resume shows the old table
    // until fresh figures come.
    if (m_loader || m_hasRecords)
        return;
    const auto loader = addChild(makeSymbol("asset_loader_world"));
    loader->ignorePointer();
    loader->setPosition((width() - loader->width()) / 2, (height() - loader->height()) / 2);
    m_loader = loader;
}

// A failed request is just logged. m_statistics then stays empty, and showResults never gets past
// its first check.
void PortfolioPopupSection::getUserStats() {
    make<SrvActionGetUserStats>(
        accountId(), Callback{this, &PortfolioPopupSection::handleUserStatsData},
        detached([](const Error& error) { Logger::error("User Stats Error: " + error.message()); }));
}

void PortfolioPopupSection::handleUserStatsData(const Value& reply) {
    m_statistics = reply;
    if (Config::isAnonymous())
        m_panel->showName("Your portfolio");
    else
        m_panel->showName(*m_user);
    // A level or experience of 0 is not written, which leaves the field as empty as the panel
    // starts out.
    if (m_user->level != 0)
        m_panel->showLevel(m_user->level);
    if (m_user->xp != 0)
        m_panel->showExperience(m_user->xp);
    loadFBImage(m_panel->pictureHolder());
    m_panel->showShield(m_user->level);
    showResults();
}

void PortfolioPopupSection::loadFBImage(const Ref<Sprite>& holder) {
    // The lambda keeps a plain pointer, so it must not outlive the holder. The default avatar is
    // shown at once, while the caller's reference is held; for a download, the holder is passed to
    // the callback along with the lambda.
    const auto show = [target = holder.get()](const Ref<DisplayObject>& picture) {
        target->addChild(picture)->setSize(PlayerPanel::PICTURE_SIZE, PlayerPanel::PICTURE_SIZE);
    };
    if (m_user->profileImg.empty()) {
        show(makeSymbol(SkinAssets::DEFAULT_USER_AVATAR));
        return;
    }
    const PictureCallback arrival{holder, [show](const Ref<BitmapData>& picture) { show(make<Bitmap>(picture)); }};
    make<SrvActionGetAsset>(m_user->profileImg, arrival);
}

void PortfolioPopupSection::showResults() {
    // Statistics and positions arrive in either order, so both handlers call this and the later
    // one gets through. The exchange must stay last in the condition: placed earlier, it would set
    // the flag on a call that still lacks half of the data, and the results would never appear.
    if (!m_statistics || !m_hasRecords || std::exchange(m_areResultsShown, true))
        return;
    // The open positions count in full for the week and for the month. With open profits of 50 and
    // -20, both periods get an open profit of 30, and just the sold part differs.
    PlayerPanel::Result open;
    for (const Value& record : m_records) {
        open.profit += figureOf(record, "profit");
        open.investment += figureOf(record, "investment");
    }
    const auto sold = [this](const char* profitKey, const char* investmentKey) {
        return PlayerPanel::Result{figureOf(m_statistics, profitKey), figureOf(m_statistics, investmentKey)};
    };
    m_panel->showResult(PlayerPanel::Period::Week, sold("lastWeekProfit", "lastWeekInvestment"), open);
    m_panel->showResult(PlayerPanel::Period::Month, sold("lastMonthProfit", "lastMonthInvestment"), open);
}

void PortfolioPopupSection::handleData(const Value& rows) {
    if (!rows)
        return;
    // Within one login a reply updates known records and neither adds nor removes any, so rows do
    // not jump in or vanish under the player's finger.
    if (isReadInThisLogin()) {
        for (const Value& fresh : portfolioRecordsOf(rows))
            updateRecord(fresh);
        // Name, investment and leverage keep their order between polls, so a new sort is needed
        // just for the columns at index 3 and 4.
        if (m_columnTitles->value() >= FIRST_LIVE_COLUMN)
            sortAndShow();
        return;
    }
    // Positions may have been sold, or not, while the login before ended: its rows and its sales no longer hold.
    const bool isFirst = !std::exchange(m_hasRecords, true);
    m_recordsLogin = SrvBaseAction::loginGeneration();
    m_records = portfolioRecordsOf(rows);
    // The index is rebuilt along with the list, or updates would go to records of the login
    // before. If an id occurs twice, try_emplace keeps the first record.
    m_recordById.clear();
    for (const Value& record : m_records)
        m_recordById.try_emplace(idOf(record), record);
    if (m_loader)
        std::exchange(m_loader, nullptr)->removeFromParent();
    sortAndShow();
    if (isFirst)
        showResults();
}

bool PortfolioPopupSection::isReadInThisLogin() const {
    return m_hasRecords && m_recordsLogin == SrvBaseAction::loginGeneration();
}

void PortfolioPopupSection::updateRecord(const Value& fresh) {
    const auto found = m_recordById.find(idOf(fresh));
    // A position that is not listed is skipped, whether it was opened after the first reply or
    // removed by removeRow. A late reply therefore cannot bring a sold row back.
    if (found == m_recordById.end())
        return;
    const Value& record = found->second;
    // Fields are merged one by one, so those that the reply leaves out keep their former value.
    // The sort reads the same records through m_records.
    for (const auto& [key, value] : fresh.entries())
        record.set(key, value);
    // A record out of view has no row to update; cellForPosition fills one from the record when it
    // scrolls in.
    if (const auto row = rowOf(idOf(fresh)))
        row->update(record);
}

void PortfolioPopupSection::sortAndShow() {
    if (!m_hasRecords)
        return;
    const char* key = COLUMNS[m_columnTitles->value()].key;
    // Names compare as text, the other columns as numbers: as text, "1000" would come before "85".
    // The sort is stable, so positions with an equal investment keep the order of the sort before.
    if (m_columnTitles->value() == NAME_COLUMN)
        stableSortBy(m_records, [key](const Value& record) { return record[key].toText(); });
    else
        stableSortBy(m_records, [key](const Value& record) { return figureOf(record, key); });

    // The popup becomes the provider after the first records are in place; from then on the list
    // is told to read the cells again.
    if (m_list->provider())
        m_list->refresh();
    else
        m_list->setProvider(this);
}

Ref<BaseView> PortfolioPopupSection::cellForPosition(int position) {
    if (position < 0 || position >= totalCells())
        return nullptr;
    const Value& record = m_records[position];
    // A reused cell still carries the look of its former record. Its init clears that, so the sale
    // state has to be put on afterwards, further down.
    Ref<PortfolioTableRow> row = m_list->reusedCell().as<PortfolioTableRow>();
    if (row)
        row->init(record);
    else
        row = getPortfilioTableRow(record);
    // Positions 1, 3, 5 and so on show the background, counted by place in the list, so the
    // stripes stay regular after a sort or a removal.
    row->setBackground(position % 2 == 1);

    // Done is asked first because the second question is also true for a finished sale. A sold
    // record stays listed while its row fades.
    if (SrvActionSell::isDone(idOf(record)))
        row->showSold();
    else if (SrvActionSell::isUnderWayOrDone(idOf(record)))
        row->showSaleUnderWay();
    return row;
}

Ref<PortfolioTableRow> PortfolioPopupSection::getPortfilioTableRow(const Value& record) {
    return make<PortfolioTableRow>(record, this);
}

Ref<PortfolioTableRow> PortfolioPopupSection::rowOf(int tradeObjectId) const {
    for (const Ref<DisplayObject>& cell : m_list->visibleCells()) {
        if (const auto row = cell.as<PortfolioTableRow>(); row && idOf(row->data()) == tradeObjectId)
            return row;
    }
    return nullptr;
}

// The row is locked before the action is made, and the ledger is asked afterwards whether the sale
// really went out. If it did not, init gives the row its buttons back and the caller gets false.
bool PortfolioPopupSection::sell(int tradeObjectId) {
    if (!isReadInThisLogin() || SrvActionSell::isUnderWayOrDone(tradeObjectId))
        return false;
    if (const auto row = rowOf(tradeObjectId))
        row->showSaleUnderWay();
    make<SrvActionSell>(tradeObjectId, Callback{}, ErrorCallback{this, [this, tradeObjectId](const Error& error) {
                                                                     handleSaleError(tradeObjectId, error);
                                                                 }});
    if (SrvActionSell::isUnderWayOrDone(tradeObjectId))
        return true;
    if (const auto row = rowOf(tradeObjectId))
        row->init(row->data());
    return false;
}

void PortfolioPopupSection::handleSold(int tradeObjectId) {
    if (const auto row = rowOf(tradeObjectId))
        row->showSold();
    // The record leaves the table when the fade is over. Removal goes by id, not by row, since the
    // list may have given the row to another record by then, or have none in view.
    after(PortfolioTableRow::FADE_TIME, {this, [this, tradeObjectId] { removeRow(tradeObjectId); }});
}

void PortfolioPopupSection::handleSaleError(int tradeObjectId, const Error& error) {
    // A sale whose reply was lost may have gone through: its row stays locked until a read of the positions tells. One
    // that was not sent has its row back already, and the ledger's word frees a row whose sale ended with its login.
    if (SrvActionSell::isInDoubt(tradeObjectId) || SrvBaseAction::isUnsentOrEnded(error))
        return;
    if (const auto row = rowOf(tradeObjectId))
        row->showSaleError(error.message());
}

// The sales ledger tells when a sale has gone through, by its reply or a read of the positions, or may be asked again.
void PortfolioPopupSection::handleSettled(EventWithData& event) {
    // The event is shared by other kinds of work, whose ids must not be taken for trade objects.
    if (event.data["work"].toText() != SrvActionSell::WORK)
        return;
    const int tradeObjectId = event.data["id"].toInt();
    if (event.data["done"].isTruthy())
        return handleSold(tradeObjectId);
    if (const auto row = rowOf(tradeObjectId))
        row->init(row->data());
}

// A sale may have settled while another popup lay on top, when the ledger's word reached no row.
void PortfolioPopupSection::showSalesSettled() {
    // Rows in view are enough here: one that scrolls in later gets its state from cellForPosition.
    // A row that is already fading no longer awaits its sale, so it is not handled twice.
    for (const Ref<DisplayObject>& cell : m_list->visibleCells()) {
        const auto row = cell.as<PortfolioTableRow>();
        if (!row || !row->awaitsSale())
            continue;
        if (const int tradeObjectId = idOf(row->data()); SrvActionSell::isDone(tradeObjectId))
            handleSold(tradeObjectId);
        else if (!SrvActionSell::isUnderWayOrDone(tradeObjectId))
            row->init(row->data());
    }
}

// Unlike a sale by the player, an automatic one takes the row away at once, without a fade.
void PortfolioPopupSection::handleAutoSale(EventWithData& event) {
    removeRow(idOf(event.data));
}

void PortfolioPopupSection::removeRow(int tradeObjectId) {
    const auto record = std::ranges::find(m_records, tradeObjectId, idOf);
    // An id that is already gone is ignored, so a delayed removal after an automatic sale does no
    // harm.
    if (record == m_records.end())
        return;
    m_records.erase(record);
    // List and index must lose the record together, or polls would go on updating a position that
    // is no longer shown.
    m_recordById.erase(tradeObjectId);
    m_list->refresh();
    m_slider->setValue(0);
}

// Cash and account value come from the shared model and not from the portfolio poll, so they also
// follow changes made elsewhere.
void PortfolioPopupSection::showOwnFigures() {
    const Value& figures = Model::shared().data();
    showFooter(figureOf(figures, "coins"), figureOf(figures, "totalValue"));
}

void PortfolioPopupSection::showFooter(double cash, double accountValue) {
    FigureForms::showMoney(*m_footer->child<TextField>("cashBalanceTF"), cash, "$");
    FigureForms::showMoney(*m_footer->child<TextField>("accountValueTF"), accountValue, "$");
}

void PortfolioPopupSection::handleShare() {
    if (Config::isAnonymous()) {
        Shell::needToConnect();
        // The popup closes through its own handler, so this way out is reported like a tap on the
        // close button.
        handleCloseButtonClick();
        return;
    }
    sharePortfolio("Own Portfolio", SrvActionReportSocialActivity::CONTEXT_TYPE_PLAYER_PORTFOLIO);
}

void PortfolioPopupSection::handleBuyCoins() {
    openPopup(make<BuyCoinsPopupSection>());
    reportStep({"Navigation", "Portfolio buy coins", "", 1});
}

void PortfolioPopupSection::handleCloseButtonClick() {
    reportWebEvent({"Navigation", "view own portfolio", "", 0});
    PopupBase::handleCloseButtonClick();
}

} // namespace vq
