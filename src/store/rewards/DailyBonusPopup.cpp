/*
 * Builds a row of reward columns in which today's stands out, with the Collect button and its two
 * lines placed to suit the day. The constructor fixes the day and the weekday first, since every
 * later step reads them. Columns and texts go into a content view that is handed to buildFrame;
 * the title colour, the button's place and the backdrop follow, because they work on the framed
 * popup. Collecting and closing share one handler, which clears the stored bonus.
 */
#include "store/rewards/DailyBonusPopup.h"

#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/model/Promotions.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "store/PopupBackdrop.h"
#include "ui/controls/HBox.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"

#include <algorithm>
#include <ctime>

namespace vq {

namespace {

// Days count from 0, so the ladder runs from 0 to 4. The constructor's clamp, the filter in
// ladderOf and the size of COLLECT_TEXT_LAYOUTS all depend on this limit.
constexpr int LAST_DAY = 4;
constexpr int DAYS_IN_WEEK = 7;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t GOLD = 0xFFDF00;
constexpr uint32_t BUTTON_COLOR = 0xFF8000;
constexpr Point POPUP_POSITION{35, 140};
constexpr Size CONTENT_SIZE{620, 290};
constexpr Rect ROW_BOX{0, 38, 620, 150};
constexpr double COLUMN_GAP = 4;
constexpr double PICTURE_Y = 30;
constexpr double CAPTION_GAP = 7;
constexpr double AMOUNT_HEIGHT = 26;
constexpr Point LAST_DAY_SHIFT{-15, -3};
constexpr double BUTTON_RAISE = 53;
constexpr double SUN_Y = -140;
constexpr DropShadowFilter HALO{.distance = 0, .color = 0xFDF19D, .blurX = 65, .blurY = 65};

struct ColumnStyle {
    uint32_t captionColor;
    double captionSize;
    double captionGlow;
    double amountRaise;
};

constexpr ColumnStyle TODAY_STYLE{0x45BDF3, 30, 7, 53};
constexpr ColumnStyle OTHER_DAY_STYLE{0x00246B, 22, 5, 35};
// The glow grows stronger as it widens: a blur of 7 gives a strength of 28.7, a blur of 5 gives
// 20.5.
constexpr double GLOW_STRENGTH_PER_PIXEL = 4.1;

/// Where the two lines beside the Collect button go, for each day of the ladder.
struct CollectTextLayout {
    Point caption;
    bool isOneLine;
};

// Indexed by m_today without a check, so it needs one entry for each day from 0 to LAST_DAY.
constexpr CollectTextLayout COLLECT_TEXT_LAYOUTS[] = {
    {{164, 247}, true}, {{260, 235}, false}, {{380, 235}, false}, {{10, 235}, false}, {{90, 247}, true},
};

std::string text(const std::string& key) {
    return Lexicon::get("DailyBonusPopup." + key);
}

int orderOf(const Value& reward) {
    return reward["order"].toInt();
}

/// 0 is Sunday.
int localWeekday() {
    // The clock gives milliseconds and time_t counts seconds. The weekday follows the time zone of
    // the player's device, not that of the server.
    const auto now = static_cast<std::time_t>(toInt64(wallClockMilliseconds() / 1000));
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_wday;
}

/// In order, and only the days that have a picture.
std::vector<Value> ladderOf(const Value& response) {
    std::vector<Value> rewards = response["rewards"].items();
    std::erase_if(rewards, [](const Value& reward) { return orderOf(reward) < 0 || orderOf(reward) > LAST_DAY; });
    // A stable sort keeps rewards of equal order as the server listed them.
    std::ranges::stable_sort(rewards, {}, orderOf);
    return rewards;
}

const char* picturePrefix(int order, int today) {
    if (order == today)
        return "DAILY_BONUS_WIN_";
    return order < today ? "DAILY_BONUS_CLAIMED_" : "DAILY_BONUS_NOT_CLAIMED_";
}

// The field must size itself to its text before it is centred, because the x position is worked
// out from its width.
Ref<TextField> addCentredText(BaseView& parent, const std::string& text, const TextFormat& format) {
    const auto field = parent.addChild(make<TextField>(format, text));
    field->setAutoSize(AutoSize::Left);
    field->setX((parent.width() - field->width()) / 2);
    return field;
}

} // namespace

// An order outside the ladder is pulled to its nearest end, so 7 becomes 4 and the layout table
// stays within range. The weekday is read once, so that all captions agree even if midnight passes
// meanwhile.
DailyBonusPopup::DailyBonusPopup(const Value& response)
    : m_today(std::clamp(orderOf(response), 0, LAST_DAY)), m_weekday(localWeekday()) {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    addCentredText(*content, text("WELCOME") + " " + UserModel::current()->firstName, {font_arial, 18, WHITE})->setY(6);

    const auto row = content->addChild(make<HBox>(ROW_BOX.width, ROW_BOX.height, COLUMN_GAP));
    row->setPosition(ROW_BOX.topLeft());
    for (const Value& reward : ladderOf(response))
        row->addChild(buildColumn(reward));
    buildCollectTexts(*content);

    const Listener collect{this, &DailyBonusPopup::handleCloseButtonClick};
    buildFrame(content, {.title = text("HEADER"), .buttons = {{text("COLLECT_BTN"), BUTTON_COLOR, collect}}});
    if (titleTextField())
        titleTextField()->setTextColor(GOLD);
    addPopupBackdrop(*content);
    placeCollectButton(row->length());
    buildSun();
    setPosition(POPUP_POSITION);
}

Ref<DisplayObject> DailyBonusPopup::buildColumn(const Value& reward) const {
    const int order = orderOf(reward);
    const ColumnStyle& style = order == m_today ? TODAY_STYLE : OTHER_DAY_STYLE;
    const auto picture = SkinAssets::createByName(picturePrefix(order, m_today) + std::to_string(order));
    const auto column = make<BaseView>(picture->width(), PICTURE_Y + picture->height());
    column->addChild(picture)->setY(PICTURE_Y);

    // The amount has its picture's width, and shortens or shrinks to fit it.
    const auto amount = column->addChild(make<TextField>(TextFormat{font_VAG, 18, WHITE, TextAlign::Center}));
    amount->setSize(column->width(), AMOUNT_HEIGHT);
    FigureForms::showCurrency(*amount, reward["amount"].toNumber(), "$", StringUtils::CURRENCY_SIGN_MINUS,
                              StringUtils::ALL_DECIMALS);
    // Measured up from the column's bottom edge, so the amount keeps its place on pictures of
    // different heights.
    amount->setY(column->height() - style.amountRaise);

    const auto day = addCentredText(*column, dayCaption(order), {font_Badaboom, style.captionSize, style.captionColor});
    // Only 0.8 of the text height is counted, which lets the caption reach down a little. With a
    // text height of 30, y is 30 - 7 - 24 = -1.
    day->setY(PICTURE_Y - CAPTION_GAP - day->textHeight() * 0.8);
    day->setFilters({GlowFilter{.color = WHITE,
                                .blurX = style.captionGlow,
                                .blurY = style.captionGlow,
                                .strength = style.captionGlow * GLOW_STRENGTH_PER_PIXEL}});
    if (order == m_today && order == LAST_DAY)
        column->setPosition(LAST_DAY_SHIFT);
    return column;
}

std::string DailyBonusPopup::dayCaption(int order) const {
    switch (const int daysAhead = order - m_today) {
    case -1:
        return text("YESTERDAY");
    case 0:
        return text("TODAY");
    case 1:
        return text("TOMORROW");
    default:
        // Adding a week keeps the remainder from going negative; once is enough, as the difference
        // is never below -4. If today is day 4 and a Sunday (0), day 0 gives (0 - 4 + 7) % 7 = 3,
        // a Wednesday.
        return text("DAY_" + std::to_string((m_weekday + daysAhead + DAYS_IN_WEEK) % DAYS_IN_WEEK));
    }
}

void DailyBonusPopup::buildCollectTexts(Sprite& content) const {
    const auto addText = [&](const char* key, uint32_t color, double size, double width) {
        const auto field = content.addChild(
            AssetFactory::TextFieldWithStroke(font_Badaboom, color, size, text(key), 5, 0, TextAlign::Left));
        field->setSize(width, 30);
        return field;
    };
    const auto caption = addText("COLLECT_CAPTION", GOLD, 24, 120);
    const auto description = addText("COLLECT_DESCRIPTION", WHITE, 20, 260);

    const CollectTextLayout& layout = COLLECT_TEXT_LAYOUTS[m_today];
    caption->setPosition(layout.caption);
    // On one line the description starts 4 pixels after the caption's box, otherwise 27 pixels
    // below it. For day 0 that is x 164 + 120 + 4 = 288 and y 250; for day 1 it is 260, 262.
    description->setPosition(layout.caption + (layout.isOneLine ? Point{caption->width() + 4, 3} : Point{0, 27}));
}

void DailyBonusPopup::placeCollectButton(int rewardCount) {
    constexpr double BUTTON_ROW_WIDTH = CONTENT_SIZE.width + 20;
    // The button stands at the start of today's share of the row: with five rewards a share is 640
    // / 5 = 128, so day 3 gives 384. When the server sent too few rewards to reach today, it falls
    // back to the left edge, which also avoids dividing by zero.
    const double columnX = m_today < rewardCount ? BUTTON_ROW_WIDTH / rewardCount * m_today : 0;
    buttons().front()->setPosition(columnX, -BUTTON_RAISE);
}

void DailyBonusPopup::buildSun() {
    const auto sun = makeSymbol(SkinAssets::DAILY_BONUS_SUN);
    sun->ignorePointer();
    sun->setPosition((width() - sun->width()) / 2, SUN_Y);
    // Index 0 puts the sun behind the rest of the popup, so it has to be added after the frame
    // exists.
    addChildAt(sun, 0);
    background()->setFilters({HALO});
}

void DailyBonusPopup::handleCloseButtonClick() {
    // The task captures nothing of the popup, so it does not depend on the popup still being there
    // when it runs.
    closePopup(this, Capture::No, detached([] {
                   Universe::shared().data().set("dailyBonusData", nullptr);
                   Promotions::instance().setMessageShown();
               }));
}

} // namespace vq
