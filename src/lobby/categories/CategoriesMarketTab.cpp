/*
 * Builds a market's tab in fixed layers and keeps its clock, label and ribbon in step with two
 * values set from outside, the open state and the seconds left. Nothing here counts down:
 * CategorySection::tickClocks writes both values anew at its ticks. The label depends on both, so
 * each setter stores its value and then has the label worked out again, which lets them be called
 * in either order.
 */
#include "lobby/categories/CategoriesMarketTab.h"

#include "core/text/TimeFormatter.h"
#include "lobby/categories/CategoriesAssets.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "ui/controls/TextFieldExtended.h"
#include "ui/skin/AssetFactory.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Size TAB_SIZE{224, 55};
constexpr Point BACKGROUND_PLACE{32, 4};
constexpr Point GLOBE_PLACE{6, 5};
constexpr Point NAME_PLACE{51, 13};
constexpr Point RIBBON_PLACE{164, -2};
constexpr double NAME_SIZE = 26;
constexpr double NAME_STROKE = 4;
constexpr double NAME_DEPTH = 4;
constexpr double CLOCK_LABEL_SIZE = 11;
constexpr double CLOCK_LABEL_Y = 6;
constexpr double CLOCK_TIME_SIZE = 15;
constexpr double CLOCK_TIME_Y = 20;
constexpr double CLOCK_X = 135;
constexpr Size CLOCK_BOX{64, 24};
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t OPEN_COLOR = 0x00FF00;
constexpr uint32_t CLOSED_COLOR = 0xFF0000;

// Indexed by tab type, so the order must follow the CATEGORIES_MARKET_TAB_TYPE constants, 0 to 2.
constexpr const char* GLOBES[] = {CategoriesAssets::CategoriesGlobeIconAmerica,
                                  CategoriesAssets::CategoriesGlobeIconEurope,
                                  CategoriesAssets::CategoriesGlobeIconAsia};

} // namespace

CategoriesMarketTab::CategoriesMarketTab(int type, const std::string& locationName, uint32_t locationColor)
    : BaseView(TAB_SIZE.width, TAB_SIZE.height) {
    graphics().beginFill(0, 0).drawRect(0, 0, TAB_SIZE.width, TAB_SIZE.height).endFill();
    // With the children out of pointer handling, events come from the tab as a whole and not from
    // its texts or pictures.
    setMouseChildren(false);
    setHandCursor(true);

    addChild(makeSymbol(CategoriesAssets::CategoriesMarketBG))->setPosition(BACKGROUND_PLACE);
    // Keeps the index inside GLOBES whatever type comes in: -1 gives 0, and 7 gives 2.
    const int globe = std::clamp(type, CATEGORIES_MARKET_TAB_TYPE_AMERICA, CATEGORIES_MARKET_TAB_TYPE_ASIA);
    addChild(makeSymbol(GLOBES[globe]))->setPosition(GLOBE_PLACE);
    addChild(make<TextFieldExtended>(font_Badaboom, locationColor, NAME_SIZE, locationName, NAME_STROKE, NAME_DEPTH))
        ->setPosition(NAME_PLACE);
    m_timeLabel = addClockText(CLOCK_LABEL_SIZE, TextAlign::Left, CLOCK_LABEL_Y);
    m_timeText = addClockText(CLOCK_TIME_SIZE, TextAlign::Center, CLOCK_TIME_Y);

    m_closedRibbon = addChild(makeSymbol(CategoriesAssets::CategoriesMarketClosedRibbon));
    m_closedRibbon->setName("closedRibbon");
    m_closedRibbon->setPosition(RIBBON_PLACE);
    // Agrees with m_isOpen, which starts as true; the first setOpen(false) brings the ribbon out.
    m_closedRibbon->setVisible(false);
}

Ref<TextField> CategoriesMarketTab::addClockText(double size, TextAlign align, double y) {
    const auto field = addChild(AssetFactory::TextFieldWithStroke(font_VAG, WHITE, size, "", 0, 0, align));
    field->setSize(CLOCK_BOX.width, CLOCK_BOX.height);
    field->setPosition(CLOCK_X, y);
    return field;
}

void CategoriesMarketTab::setOpen(bool open) {
    m_isOpen = open;
    m_closedRibbon->setVisible(!open);
    showLabel();
}

void CategoriesMarketTab::setTime(int seconds) {
    m_time = seconds;
    // Zero still counts as a time to show; only a value below it blanks the text.
    m_timeText->setText(seconds >= 0 ? TimeFormatter::format(seconds) : "");
    showLabel();
}

void CategoriesMarketTab::showLabel() {
    if (m_time < 0) {
        m_timeLabel->setText("");
        return;
    }
    m_timeLabel->setText(m_isOpen ? "Closes In" : "Opens In");
    m_timeLabel->setTextColor(m_isOpen ? OPEN_COLOR : CLOSED_COLOR);
}

} // namespace vq
