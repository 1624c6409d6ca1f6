/*
 * Runs the top of a panel, whose art is one skin with named children that the methods look up.
 * Each tab has an enabled flag, and the header holds one selected index; a change of either goes
 * through drawTabs(), which derives the tabs' looks from both. A click on an open tab selects it
 * and then sends an event, while a call of setSelectedGraphTab() alone sends none. The logo
 * arrives later, through the callback of its loader.
 */
#include "board/panel/TradeObjectHeaderView.h"

#include "board/panel/TradeObjectView.h"
#include "core/config/Config.h"
#include "core/events/EventWithData.h"
#include "core/text/Lexicon.h"
#include "data/actions/SrvActionGetAsset.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/text/TextField.h"
#include "ui/controls/Reflection.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/widgets/HelpIcon.h"
#include "ui/widgets/OpenCloseCountDown.h"

#include <cmath>

namespace vq {

namespace {

constexpr double HEADER_HEIGHT = 74;
constexpr int DISABLED_FRAME = 1;
constexpr int ENABLED_FRAME = 2;
constexpr int SELECTED_FRAME = 3;
constexpr uint32_t LABEL_COLOR = 0xFFFFFF;
constexpr uint32_t SELECTED_LABEL_COLOR = 0x8D96A4;
constexpr double LABEL_SIZE = 10;
constexpr double LABEL_Y_ON_DEVICE = 8;
constexpr double LABEL_Y_ON_WEB = 6;
constexpr double TIMEFRAME_LABEL_SHIFT = -2;
constexpr double COUNTDOWN_MARGIN = 6;
// Negative, so the countdown stands above the header's upper edge.
constexpr double COUNTDOWN_Y = -18;
constexpr double INFO_ICON_X = 148;
constexpr double INFO_ICON_ABOVE_TABS = 15;
constexpr ReflectionStyle REFLECTION{.opacity = 0.4, .gradientSpread = 120};

std::string badgeTooltip(int frame) {
    switch (frame) {
    case TradeObjectHeaderView::BADGE_BIGGEST_GAINING:
        return Lexicon::get("gameRoom.tradeObject.tooltip.BIGGEST_GAINING");
    case TradeObjectHeaderView::BADGE_BIGGEST_LOSING:
        return Lexicon::get("gameRoom.tradeObject.tooltip.BIGGEST_LOSING");
    case TradeObjectHeaderView::BADGE_POPULAR:
        return Lexicon::get("gameRoom.tradeObject.tooltip.POPULAR");
    default:
        return "";
    }
}

} // namespace

TradeObjectHeaderView::TradeObjectHeaderView()
    : BaseView(TradeObjectView::WIDTH, HEADER_HEIGHT), m_gainerTooltipData(make<TooltipData>()) {
    m_skin = addChild(makeSymbol("Asset_TradingObject_Header"));
    m_graphTabs = m_skin->child<Sprite>("graphTabs");
    for (int index = 0; index < TAB_COUNT; ++index)
        buildTab(index);
    drawTabs();

    m_marketTimeCounter = addChild(make<OpenCloseCountDown>());
    m_marketTimeCounter->setPosition(width() - m_marketTimeCounter->width() - COUNTDOWN_MARGIN, COUNTDOWN_Y);
    m_marketTimeCounter->ignorePointer();

    const auto badge = m_skin->child<Sprite>("best");
    badge->setHandCursor(true);
    // Registered once: later badges change only the text of the shared data.
    TooltipHandlersCreator::registerListenersFor(badge, m_gainerTooltipData);
    updateGainerIcon();
}

// Indices count from 0 and names from 1, so index 0 uses the clip tab1 and the text TAB1. The
// label lies over the clip and takes no pointer events, which leaves clicks to the clip.
void TradeObjectHeaderView::buildTab(int index) {
    const std::string number = std::to_string(index + 1);
    Tab& tab = m_tabs[index];
    tab.clip = m_graphTabs->child<MovieClip>("tab" + number);
    tab.clip->addEventListener(PointerEvent::CLICK, {this, [this, index] { handleTabClick(index); }});

    tab.label = m_graphTabs->addChild(make<TextField>(TextFormat{.font = font_VAG, .size = LABEL_SIZE},
                                                      Lexicon::get("gameRoom.tradeObject.header.TAB" + number)));
    tab.label->setAutoSize(AutoSize::Left);
    tab.label->setMouseEnabled(false);
    const double centred = toInt(tab.clip->x() + (tab.clip->width() - tab.label->width()) / 2);
    tab.label->setPosition(centred + (index == TAB_NOW ? 0 : TIMEFRAME_LABEL_SHIFT),
                           Config::isMobile() ? LABEL_Y_ON_DEVICE : LABEL_Y_ON_WEB);
}

void TradeObjectHeaderView::drawTabs() {
    for (int index = 0; index < TAB_COUNT; ++index) {
        const auto& [clip, label, enabled] = m_tabs[index];
        const bool isSelected = index == m_selectedGraphTab;
        const int openFrame = isSelected ? SELECTED_FRAME : ENABLED_FRAME;
        // A closed tab shows the disabled frame even if it is the selected one.
        clip->gotoAndStop(enabled ? openFrame : DISABLED_FRAME);
        clip->setHandCursor(enabled);
        label->setVisible(enabled);
        label->setTextColor(isSelected ? SELECTED_LABEL_COLOR : LABEL_COLOR);
    }
}

// Sends no event and does not ask whether the tab is open.
void TradeObjectHeaderView::setSelectedGraphTab(int index) {
    m_selectedGraphTab = index;
    drawTabs();
}

// The argument is the highest open index, not a number of tabs: 0 opens the first tab, 1 the first
// two, and -1 closes them all. The selection stays as it is, also on a tab that closes.
void TradeObjectHeaderView::setTabsEnabled(int count) {
    for (int index = 0; index < TAB_COUNT; ++index) {
        if (count >= index)
            enableTab(index);
        else
            disableTab(index);
    }
}

void TradeObjectHeaderView::enableTab(int index) {
    m_tabs.at(index).enabled = true;
    drawTabs();
}

void TradeObjectHeaderView::disableTab(int index) {
    m_tabs.at(index).enabled = false;
    drawTabs();
}

void TradeObjectHeaderView::handleTabClick(int index) {
    // The listener stays on closed tabs, so their clicks are turned away here. A click on the
    // selected tab ends here too, so the event below means a change.
    if (!tabIsEnabled(index) || index == m_selectedGraphTab)
        return;
    // Selected first, so that listeners of the event find the new tab in place.
    setSelectedGraphTab(index);
    dispatchEvent(EventWithData(TradeObjectView::EVENT_GRAPH_TAB_CHANGE, index));
}

void TradeObjectHeaderView::setMarketTimeCount(int state, int time) {
    m_marketTimeCounter->setState(state);
    m_marketTimeCounter->setTime(time);
}

void TradeObjectHeaderView::updateGainerIcon(int frame) {
    m_skin->child<MovieClip>("best")->gotoAndStop(frame);
    m_gainerTooltipData->text = badgeTooltip(frame);
}

void TradeObjectHeaderView::setColorFor(int tradeObjectID) {
    const auto colors = m_skin->child<MovieClip>("colors");
    // The cast keeps the remainder from being negative, and frames count from 1: id 7 with 5
    // frames gives 7 % 5 + 1 = 3.
    colors->gotoAndStop(static_cast<unsigned>(tradeObjectID) % colors->totalFrames() + 1);
}

void TradeObjectHeaderView::showInfoIcon(int tradeObjectID) {
    const auto icon = addChild(
        makeHelpIcon(Lexicon::get("TRADING_OBJECTS_DESC.TRADING_OBJECT_DESC_" + std::to_string(tradeObjectID))));
    icon->setPosition(INFO_ICON_X, m_graphTabs->y() - INFO_ICON_ABOVE_TABS);
}

void TradeObjectHeaderView::setLogoURL(const std::string& address) {
    m_logoURL = address;
    // Cancelling the earlier load keeps its picture from arriving after the newer one. The old
    // logo stays up until showLogo() runs.
    if (m_logoLoader)
        m_logoLoader->cancel();
    m_logoLoader = make<SrvActionGetAsset>(address, PictureCallback{this, &TradeObjectHeaderView::showLogo});
}

void TradeObjectHeaderView::showLogo(const Ref<BitmapData>& picture) {
    const auto holder = m_skin->child<Sprite>("logo");
    holder->removeChildren();
    holder->ignorePointer();
    const auto logo = holder->addChild(make<Bitmap>(picture));
    // Centred across the header and in the room above the tabs: with the tabs at 51 and a logo 30
    // high, y is floor(10.5) = 10, and the reflection starts at 40.
    logo->setPosition(std::floor((width() - logo->width()) / 2), std::floor((m_graphTabs->y() - logo->height()) / 2));
    holder->addChild(make<Reflection>(logo, REFLECTION))->setPosition(logo->x(), logo->y() + logo->height());
}

} // namespace vq
