/*
 * Fetches the ranking for the selected tab and shows it as a podium and a list. The server's rows
 * arrive first, the social network's names and pictures are then written into those same rows, and
 * showRows fills the views last. m_rows carries the state between these steps, so a new retrieval
 * clears it and raises m_retrievalCount to shut out answers meant for the one before. Input stays
 * blocked from the start of a retrieval until showRows ends it.
 */
#include "social/leaderboard/LeaderBoardPopupSection.h"

#include "core/ConstrainSliderAndList.h"
#include "core/Logger.h"
#include "core/stats/Report.h"
#include "data/actions/SocialRequests.h"
#include "data/commands/SocialCommands.h"
#include "data/model/Records.h"
#include "runtime/display/PointerEvent.h"
#include "social/SocialRows.h"
#include "social/SocialViews.h"
#include "social/leaderboard/LeaderboardCell.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "store/PopupBackdrop.h"
#include "ui/controls/List.h"
#include "ui/controls/VSlider.h"
#include "ui/tooltips/TooltipHandlersCreator.h"

#include <algorithm>
#include <unordered_map>

namespace vq {

namespace {

struct Period {
    int requestType;
    const char* tooltip;
    const char* experienceKey;
};

// Indexed by tab number less one, so the order here must match the podium's tabs. The first tab
// reads a different experience key from the other three.
constexpr Period PERIODS[LeaderboardPodium::TABS] = {
    {REQUEST_TYPE_GET_LEADERBOARD_POPUP_DATA, "Best all time scores!", "currentXp"},
    {REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA, "Current stats since Monday midnight EST.", "xpAccumulated"},
    {REQUEST_TYPE_GET_LEADERBOARD_POPUP_YESTERDAY_DATA, "24 hours stats ending the last midnight EST.",
     "xpAccumulated"},
    {REQUEST_TYPE_GET_LEADERBOARD_POPUP_TODAY_DATA, "Current stats since midnight EST.", "xpAccumulated"},
};
constexpr int FIRST_TAB = 2;
constexpr int NO_REQUEST = -1;

constexpr Size CONTENT_SIZE{520, 530};
constexpr double SKYLINE_INSET = 15;
constexpr Rect SLOGAN_BOX{100, 20, 300, 28};
constexpr Point PODIUM_PLACE{15, 60};
constexpr Point TABLE_PLACE{5, 285};
constexpr Rect LIST_BOX{10, 325, 500, 203};
constexpr double SLIDER_WIDTH = 25;
constexpr Size THUMB_SIZE{20, 40};
constexpr double THUMB_CORNER = 4;
constexpr uint32_t THUMB_COLOR = 0x2D2D2D;
constexpr uint32_t TRACK_COLOR = 0x8D8D8D;
constexpr GlowFilter SLIDER_GLOW{.color = 0, .blurX = 4, .blurY = 4, .strength = 5};

// Tab 2 gives PERIODS[1], the weekly entry. The initial m_tab of 0 would read before the array, so
// selectTab must run before m_tab is passed here.
const Period& periodOf(int tab) {
    return PERIODS[tab - 1];
}

/// The social network's ids are digits; device ids and made-up ones begin otherwise.
bool hasSocialId(const Value& row) {
    const std::string id = row["extId"].toText();
    // Digits come before 'A' and letters do not, so "1000" passes while "a12" and "-5" fail. The
    // cast keeps bytes from 0x80 up above 'A' where char is signed.
    return !id.empty() && static_cast<unsigned char>(id.front()) < 'A' && id.front() != '-';
}

void fillGaps(const Value& row) {
    for (const auto& [key, fallback] : {std::pair{"first_name", "John"}, {"last_name", "Doe"}, {"level", "0"}}) {
        if (!row[key])
            row.set(key, fallback);
    }
    // Only null is replaced here, so a zero that came with the row stays as it is.
    for (const char* key : {"xpAccumulated", "currentXp"}) {
        if (row[key].isNull())
            row.set(key, "0");
    }
}

Ref<VSlider> makeSlider() {
    const auto thumb = make<Sprite>();
    thumb->graphics()
        .beginFill(THUMB_COLOR)
        .drawRoundRect(0, 0, THUMB_SIZE.width, THUMB_SIZE.height, THUMB_CORNER)
        .endFill();
    addDecoration(*thumb, "leaderboardSliderGrip");
    const auto slider = make<VSlider>(SLIDER_WIDTH, LIST_BOX.height, thumb, 0, 1);
    thumb->setX((SLIDER_WIDTH - THUMB_SIZE.width) / 2);
    // The list's right edge is 10 + 500 = 510, so the slider starts at 485 and lies over the
    // list's last 25 units.
    slider->setPosition(LIST_BOX.right() - SLIDER_WIDTH, LIST_BOX.y);
    slider->setBackgroundColor(TRACK_COLOR);
    // Index 0 puts the glaze at the back, where it does not cover what the slider already holds.
    slider->addChildAt(addDecoration(*slider, "leaderboardSliderGlaze"), 0);
    slider->setFilters({SLIDER_GLOW});
    return slider;
}

void report(const char* label, int value, const Value& usageParameters) {
    reportStep({AnalyticsConstants::NAVIGATION, AnalyticsConstants::LEADERBOARD_ACTION, label, value}, usageParameters);
}

} // namespace

LeaderBoardPopupSection::LeaderBoardPopupSection()
    : m_body(make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height)),
      m_podium(make<LeaderboardPodium>()),
      m_tabTooltip(make<TooltipData>()) {
    buildFrame(m_body, {.title = "LEADERBOARD"});
    addPopupBackdrop(*contentContainer(), SKYLINE_INSET);
    addLabel(*m_body, SLOGAN_BOX, {.align = TextAlign::Right}, "The more you play, the higher you'll rank!");
    m_podium->setPosition(PODIUM_PLACE);
    buildTabs();

    m_loadingClip = addDecoration(*this, "asset_loader_world");
    m_loadingClip->setPosition((width() - m_loadingClip->width()) / 2, (height() - m_loadingClip->height()) / 2);

    // Comes after the views are built, because selecting a tab at once uses the podium, the
    // tooltip and the loading clip.
    selectTab(FIRST_TAB);
    report("open", 0, Value::record({{"type", "open"}}));
}

void LeaderBoardPopupSection::buildTabs() {
    for (int tab = 1; tab <= LeaderboardPodium::TABS; ++tab) {
        const Ref<Sprite> area = m_podium->tabArea(tab);
        area->addEventListener(PointerEvent::CLICK, {this, [this, tab] { handleTabClick(tab); }});
        // The four areas share one tooltip object. Its text follows the selected tab, because
        // selectTab rewrites it.
        TooltipHandlersCreator::registerListenersFor(area, m_tabTooltip);
    }
}

void LeaderBoardPopupSection::resume() {
    // Read before the base class resumes, which may change the state. A popup that was not covered
    // skips the fetch, as the constructor has already started one.
    const bool wasCovered = state() == STATE_RESIGNED;
    PopupBase::resume();
    reportSection(AnalyticsConstants::SECTION_LEADERBOARD);
    if (wasCovered)
        selectTab(m_tab);
}

void LeaderBoardPopupSection::resign() {
    retrieveData(NO_REQUEST);
    PopupBase::resign();
}

// Reporting sits here and not in selectTab, so the first selection and the refetch on resume are
// not counted as clicks.
void LeaderBoardPopupSection::handleTabClick(int tab) {
    selectTab(tab);
    report("tab name: ", tab, Value::record({{"tab_name", tab}}));
}

void LeaderBoardPopupSection::selectTab(int tab) {
    // Stored before the fetch, since showRows looks up the experience key by m_tab when the
    // answers are in, and resume uses it to fetch the same tab again.
    m_tab = tab;
    m_podium->markTab(tab);
    m_tabTooltip->text = periodOf(tab).tooltip;
    retrieveData(periodOf(tab).requestType);
}

// Ends whatever retrieval is running and starts the next. With NO_REQUEST it stops after the
// clean-up, which leaves the popup loading with no rows; resign uses this to drop answers still on
// their way.
void LeaderBoardPopupSection::retrieveData(int requestType) {
    setLoading(true);
    m_rows.clear();
    m_entries.clear();
    ++m_retrievalCount;
    if (m_request)
        std::exchange(m_request, nullptr)->cancel();
    if (requestType == NO_REQUEST)
        return;
    m_request = make<SrvGetLeaderBoardPopupData>(requestType, Callback{this, &LeaderBoardPopupSection::handleRows},
                                                 detached([] { Logger::error("got leaderboard data error"); }));
}

void LeaderBoardPopupSection::setLoading(bool loading) {
    m_loadingClip->setVisible(loading);
    setBlockUserInteractions(loading);
}

void LeaderBoardPopupSection::handleRows(const Value& rows) {
    m_rows = rowsWhere(rows, hasSocialId).items();
    m_podium->showPlayers({});
    // With no rows there are no ids to ask names for, so the empty board is shown directly and
    // loading ends.
    if (m_rows.empty()) {
        showRows();
        return;
    }
    // The lambda keeps the count of its own retrieval. If the first fetch runs at count 1 and
    // resign raises it to 2, the late answer still holds 1 and is dropped, so it never meets rows
    // it was not asked for.
    const auto handleUnlessLate = [this, retrieval = m_retrievalCount](const Value& users) {
        if (retrieval == m_retrievalCount)
            handleNames(users);
    };
    make<FBActionGetFBUserData>(columnOf(m_rows, "extId"), Callback{this, handleUnlessLate});
}

// The rows are found by their id, since a walk over all of them for each name costs the square of the board.
void LeaderBoardPopupSection::handleNames(const Value& users) {
    // An id may occur in several rows, so each id maps to a list. The pointers lead into m_rows
    // and hold only while that vector is left unchanged.
    std::unordered_map<std::string, std::vector<const Value*>> rowsById;
    for (const Value& row : m_rows)
        rowsById[row["extId"].toText()].push_back(&row);
    for (const Value& user : users.items()) {
        if (user.isNull()) {
            retrieveData(NO_REQUEST);
            // The return is needed at once, since retrieveData has just cleared m_rows and the
            // pointers in rowsById no longer lead anywhere.
            return;
        }
        const auto rows = rowsById.find(user["uid"].toText());
        if (rows == rowsById.end())
            continue;
        for (const Value* row : rows->second) {
            for (const char* key : {"first_name", "last_name", "pic_square"})
                row->set(key, user[key]);
        }
    }
    showRows();
}

void LeaderBoardPopupSection::showRows() {
    for (const Value& row : m_rows) {
        fillGaps(row);
        // Podium and cells can read one key whatever the tab: "money" is currentXp on tab 1 and
        // xpAccumulated on the others. fillGaps goes first so that a missing score is copied as
        // "0".
        row.set("money", row[periodOf(m_tab).experienceKey]);
    }
    m_podium->showPlayers(m_rows);
    m_body->addChild(m_podium);
    // The smaller of the two counts keeps the start within the vector. Ten rows leave seven for
    // the list, while two rows start at the end and leave none.
    m_entries.assign(m_rows.begin() + std::min<size_t>(LeaderboardPodium::PLACES, m_rows.size()), m_rows.end());
    // Follows the assignment of m_entries, because the new list takes its cell count and contents
    // from there.
    rebuildTable();
    setLoading(false);
}

void LeaderBoardPopupSection::rebuildTable() {
    if (m_table)
        m_table->removeFromParent();
    m_table = m_body->addChild(make<Sprite>());
    addDecoration(*m_table, "asset_LeaderboardTableBG", TABLE_PLACE);

    m_list = m_table->addChild(make<List>(LIST_BOX.width, LIST_BOX.height));
    m_list->setPosition(LIST_BOX.topLeft());
    m_list->setProvider(this);

    m_scrolling = make<ConstrainSliderAndList>(m_table->addChild(makeSlider()), m_list);
}

Ref<BaseView> LeaderBoardPopupSection::cellForPosition(int position) {
    // A cell the list hands back is filled again; a new one is made only when there is none to
    // reuse.
    Ref<LeaderboardCell> cell = m_list->reusedCell().as<LeaderboardCell>();
    if (!cell)
        cell = make<LeaderboardCell>();
    cell->showEntry(m_entries.at(position), position);
    return cell;
}

double LeaderBoardPopupSection::cellAspect() const {
    return LeaderboardCell::HEIGHT;
}

} // namespace vq
