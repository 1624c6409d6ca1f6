/*
 * Builds the whole popup in the constructor, with its boards still without figures, and fills them
 * when the portfolio arrives. resume starts the request and listens to the model; handleData then
 * passes the records to the show methods, and resign stops both sources. After the first data,
 * changes in the model refresh the two totals but not the logos or the extremes. The buttons and
 * the link lead on to sharing and to the full portfolio.
 */
#include "store/portfolio/LastSessionComparePopupSection.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/text/CurrencyFormater.h"
#include "core/text/Lexicon.h"
#include "data/actions/PortfolioRequests.h"
#include "data/actions/SocialRequests.h"
#include "data/model/Model.h"
#include "runtime/text/TextField.h"
#include "store/PopupBackdrop.h"
#include "store/Sharing.h"
#include "store/StoreCommands.h"
#include "store/portfolio/PlayerPanel.h"
#include "store/portfolio/PortfolioRecords.h"
#include "ui/controls/HBox.h"
#include "ui/skin/SkinAssets.h"
#include "ui/widgets/BiggestBoard.h"
#include "ui/widgets/Logo.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr Size CONTENT_SIZE{656, 480};
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t BUTTON_COLOR = 0x0389E8;
constexpr double SKYLINE_X = 10;
constexpr double PANEL_Y = 30;
constexpr Point DIFFERENCE_BOARD_POSITION{232, 99};
constexpr Point TOTAL_BOARD_POSITION{442, 99};
constexpr double MAIN_BOARD_Y = 200;
constexpr Rect COUNT_BOX{16, 6, 310, 30};
constexpr Point LINK_TOP_RIGHT{632, 13};
constexpr Rect LOGO_ROW_BOX{24, 49, 654, 80};
constexpr double LOGO_GAP = 23;
constexpr Size LOGO_SIZE{140, 70};
// Four logos with their gaps take 4 * 140 + 3 * 23 = 629 of the row's 654; a fifth would need 792.
constexpr int MOST_LOGOS = 4;
constexpr Point LOSER_BOARD_POSITION{10, 133};
constexpr Point GAINER_BOARD_POSITION{334, 133};
constexpr bool WITH_STATIC_DATA = true;

std::string text(const std::string& key) {
    // "HEADER_LABEL" is looked up as "lastSessionPopup.HEADER_LABEL".
    return Lexicon::get("lastSessionPopup." + key);
}

double profitOf(const Value& record) {
    return record["profit"].toNumber();
}

template <class Board>
Ref<BiggestBoard> addBoard(Sprite& parent, Point position) {
    const auto board = parent.addChild(make<Board>());
    board->setPosition(position);
    return board;
}

void showPosition(BiggestBoard& board, const char* labelKey, BiggestBoard::Type type, const Value& record) {
    board.init(text(labelKey), type, profitOf(record), record["change"].toNumber(), record["logo"].toText());
}

} // namespace

LastSessionComparePopupSection::LastSessionComparePopupSection(double logoutTotalAssets)
    : m_user(UserModel::current()), m_logoutTotalAssets(std::trunc(logoutTotalAssets)) {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    content->addChild(buildPanel())->setY(PANEL_Y);
    content->addChild(buildMainBoard())->setY(MAIN_BOARD_Y);

    const Listener share{this, &LastSessionComparePopupSection::handleShare};
    const Listener view{this, &LastSessionComparePopupSection::handleView};
    buildFrame(content, {.title = text("HEADER_LABEL"),
                         .buttons = {{text("SHARE_PORTFOLIO_LABEL"), BUTTON_COLOR, share},
                                     {text("VIEW_PORTFOLIO_LABEL"), BUTTON_COLOR, view}}});
    // Measures the container, so it comes after buildFrame has been given the content.
    addPopupBackdrop(*contentContainer(), SKYLINE_X);
}

Ref<DisplayObject> LastSessionComparePopupSection::buildPanel() {
    const auto panel = make<PlayerPanel>();
    // Name, level, experience and picture are set just this once; later model changes reach only
    // the two boards kept as members below.
    panel->showName(*m_user);
    panel->showLevel(m_user->level);
    panel->showExperience(m_user->xp);
    panel->showShield(m_user->level);
    panel->pictureHolder()->addChild(
        make<Logo>(m_user->profileImg, PlayerPanel::PICTURE_SIZE, PlayerPanel::PICTURE_SIZE));
    m_differenceBoard = addBoard<BiggestBoardSmall>(*panel, DIFFERENCE_BOARD_POSITION);
    m_totalBoard = addBoard<BiggestBoardSmall>(*panel, TOTAL_BOARD_POSITION);
    return panel;
}

Ref<DisplayObject> LastSessionComparePopupSection::buildMainBoard() {
    const auto board = make<Sprite>();
    board->addChild(makeSymbol(SkinAssets::LAST_SESSION_MAIN_BACK));

    m_countText = board->addChild(make<TextField>(TextFormat{font_VAG, 20, WHITE}));
    m_countText->setSize(COUNT_BOX.width, COUNT_BOX.height);
    m_countText->setPosition(COUNT_BOX.topLeft());

    m_moreLink = board->addChild(make<TextField>(TextFormat{font_VAG, 12, WHITE}));
    // The field has to follow the width of its text, because showCount uses that width to align it
    // on the right.
    m_moreLink->setAutoSize(AutoSize::Left);
    m_moreLink->setStyleSheet({.link = {.underline = true}});
    // Clicking the link does the same as the button for viewing the portfolio.
    m_moreLink->addEventListener(TextEvent::LINK, {this, &LastSessionComparePopupSection::handleView});

    m_logos = board->addChild(make<HBox>(LOGO_ROW_BOX.width, LOGO_ROW_BOX.height, LOGO_GAP));
    m_logos->setPosition(LOGO_ROW_BOX.topLeft());
    m_loserBoard = addBoard<BiggestBoard>(*board, LOSER_BOARD_POSITION);
    m_gainerBoard = addBoard<BiggestBoard>(*board, GAINER_BOARD_POSITION);
    return board;
}

void LastSessionComparePopupSection::resume() {
    // Starting from a clean state keeps a repeated resume from leaving an earlier request running
    // beside the new one.
    resign();
    Model::shared().addEventListener(Event::CHANGE, {this, &LastSessionComparePopupSection::handleFiguresChange});
    m_portfolioRequest = make<SrvActionUpdatePortfolio>(
        SrvActionUpdatePortfolio::OWN_ACCOUNT, WITH_STATIC_DATA,
        Callback{this, &LastSessionComparePopupSection::handleData},
        detached([](const Error& error) { Logger::error("handle Last Session error " + error.toString()); }));
    reportSection("LastSession");
}

void LastSessionComparePopupSection::resign() {
    Model::shared().removeEventListener(Event::CHANGE, {this, &LastSessionComparePopupSection::handleFiguresChange});
    // The member is emptied before the cancel, so code that runs during it finds no request left.
    // Without a request there is nothing to cancel.
    if (m_portfolioRequest)
        std::exchange(m_portfolioRequest, nullptr)->cancel();
}

void LastSessionComparePopupSection::handleData(const Value& rows) {
    // Count, logos and extremes all work from this one set of records, so they agree with each
    // other.
    const std::vector<Value> records = portfolioRecordsOf(rows);
    showCount(static_cast<int>(records.size()));
    showTotals();
    showLogos(records);
    showExtremes(records);
}

void LastSessionComparePopupSection::showCount(int count) {
    m_countText->setText(count > 0 ? std::to_string(count) + " " + text("OPENED_COUNT_LABEL")
                                   : text("OPENED_COUNT_NO_LABEL"));
    // Six positions give "6" with the count label and "2" with the label for more. Up to four, the
    // text is empty and so is the link.
    const std::string more = count > MOST_LOGOS ? std::to_string(count - MOST_LOGOS) + " " + text("MORE_LABEL") : "";
    m_moreLink->setHtmlText("<a href='event:more'>" + escapeHtml(more) + "</a>");
    // Must follow setHtmlText, which changes the width: a link 100 wide starts at 532 and ends at
    // 632.
    m_moreLink->setPosition(LINK_TOP_RIGHT.x - m_moreLink->width(), LINK_TOP_RIGHT.y);
}

/// The player's figures come with every poll, and the toolbar behind the popup shows them: the totals follow, so that
/// the two agree.
void LastSessionComparePopupSection::handleFiguresChange() {
    // Until the first data has arrived, changes are ignored. The flag is not cleared again, so
    // after a later resume the totals follow at once.
    if (m_showsTotals)
        showTotals();
}

void LastSessionComparePopupSection::showTotals() {
    m_showsTotals = true;
    // The lexicon spells it this way.
    m_totalBoard->init(text("TOTTAL_ASSETS_LABEL"), BiggestBoard::GAINER,
                       CurrencyFormater::sum(m_user->totalAssets, m_user->coins), NOT_A_NUMBER);

    // From 1000 at logout to 1250.6 now, the difference is cut to 250 and the percentage is 25. A
    // loss of less than one coin is cut to zero and so counts as a gain.
    const double difference = std::trunc(m_user->totalAssets - m_logoutTotalAssets);
    const double percent = difference / m_logoutTotalAssets * 100;
    m_differenceBoard->init(text("SINCE_LAST_LOGIN_LABEL"), percent < 0 ? BiggestBoard::LOSER : BiggestBoard::GAINER,
                            difference, percent);
}

void LastSessionComparePopupSection::showLogos(const std::vector<Value>& records) {
    // Data can arrive again after another resume, so the old logos go first. The row then takes
    // the first four records in their given order.
    m_logos->removeAll();
    for (const Value& record : records) {
        if (m_logos->length() < MOST_LOGOS)
            m_logos->addChild(make<Logo>(Config::assetUrl(record["logo"].toText()), LOGO_SIZE.width, LOGO_SIZE.height));
    }
}

void LastSessionComparePopupSection::showExtremes(const std::vector<Value>& records) {
    // With no records, the searches below would return the end position, which must not be
    // dereferenced.
    if (records.empty())
        return;
    // Zero counts as a gain. With profits of -5 and -2 only the loser board is set, to -5; with 3
    // and 8 only the gainer board, to 8.
    if (const Value& best = *std::ranges::max_element(records, {}, profitOf); profitOf(best) >= 0)
        showPosition(*m_gainerBoard, "BIGEST_GAINER_LABEL", BiggestBoard::GAINER, best);
    if (const Value& worst = *std::ranges::min_element(records, {}, profitOf); profitOf(worst) < 0)
        showPosition(*m_loserBoard, "BIGEST_LOSER_LABEL", BiggestBoard::LOSER, worst);
}

void LastSessionComparePopupSection::handleShare() {
    sharePortfolio("PORTFOLIO", SrvActionReportSocialActivity::CONTEXT_TYPE_UPDATES_SINCE_LAST_LOGIN);
}

void LastSessionComparePopupSection::handleView() {
    // The defaults apply: other popups are cleared, and the current player's own portfolio opens.
    make<LocalActionShowPortfolio>();
}

} // namespace vq
