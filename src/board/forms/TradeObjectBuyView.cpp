/*
 * Builds a form for buying whose make-up is settled once, by the switches given to the
 * constructor. Ranges and limits come in from outside and go straight to the two choices, which
 * hold the values; the form keeps no copy. Changes and purchases go out through `raiseWithChoice`,
 * which reads both choices at that moment, so each event carries the bid and the power play
 * together.
 */
#include "board/forms/TradeObjectBuyView.h"

#include "board/forms/BuyChoices.h"
#include "board/forms/BuyFormButton.h"
#include "board/forms/TradeObjectTimerWidget.h"
#include "board/panel/TradeObjectView.h"
#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "sound/SoundAssets.h"
#include "ui/widgets/HelpIcon.h"
#include "ui/widgets/SocialTrends.h"

namespace vq {

namespace {

constexpr LabelStyle TITLE{.box = {20, -10, 130, 22}, .size = 14, .outline = 5};
constexpr Point HELP_ICON_OFFSET{5, 2};
constexpr LabelStyle START_HINT{.box = {0, 221, TradeObjectView::WIDTH, 20}, .size = 12, .outline = 3};

std::string tooltipText(const char* key) {
    return Lexicon::get(std::string("gameRoom.tradeObject.tooltip.") + key);
}

} // namespace

TradeObjectBuyView::TradeObjectBuyView(const FormSwitches& switches) : TradeObjectForm("Asset_TradingObject_BuyForm") {
    // The buttons can be wired before the choices exist, because their listeners read the choices
    // only when clicked.
    buildButtons(switches);
    buildChoices(switches);
    buildFooter(switches.time);
    buildTitle(switches.time);
}

void TradeObjectBuyView::buildButtons(const FormSwitches& switches) {
    // Hidden buttons are wired too, and all three become work buttons, so a tap on one disarms the
    // others. The listener keeps `type` as a bare pointer, so the text behind it must outlive the
    // form.
    const auto offer = [this](const char* name, bool isOffered, const char* type) {
        skin().child(name)->setVisible(isOffered);
        onWorkClick(name, {this, [this, type] { buy(type); }});
    };
    // The plain button gives way as soon as buying down is offered. It sends the same event as the
    // up button, so a receiver can't tell the two apart.
    offer("buyBtn", !switches.isBuyDown, TradeObjectView::EVENT_BUY_UP);
    offer("buyUpBtn", switches.isBuyUp, TradeObjectView::EVENT_BUY_UP);
    offer("buyDownBtn", switches.isBuyDown, TradeObjectView::EVENT_BUY_DOWN);
}

void TradeObjectBuyView::buildChoices(const FormSwitches& switches) {
    // This task reads the power play as well as the bid, so it must not run before the leverage
    // choice further down has been made.
    const Task bidChanged{this, [this] { raiseWithChoice(TradeObjectView::EVENT_BID_CHANGE); }};
    const auto bidButtons = skin().child<Sprite>("bidButtons");
    bidButtons->setVisible(!switches.showBidSelector);
    skin().child("bidSlidersBack")->setVisible(switches.showBidSelector);
    // A slider is built straight into the skin, while presets go into their holder, whose first
    // three children they use.
    if (switches.showBidSelector)
        m_bidChoice = make<BidSliderChoice>(skin(), bidChanged);
    else
        m_bidChoice = make<PresetChoice>(*bidButtons, BuyFormButton::TYPE_COINS, bidChanged);

    const Task leverageChanged{this, [this] { raiseWithChoice(TradeObjectView::EVENT_LEVERAGE_CHANGE); }};
    const auto leverageButtons = skin().child<Sprite>("leverageButtons");
    leverageButtons->setVisible(!switches.showLeverageSelector);
    skin().child("leverageSlidersBack")->setVisible(switches.showLeverageSelector);
    if (switches.showLeverageSelector)
        m_leverageChoice = make<LeverageSliderChoice>(skin(), leverageChanged);
    else
        m_leverageChoice = make<PresetChoice>(*leverageButtons, BuyFormButton::TYPE_LEVERAGE, leverageChanged);
}

void TradeObjectBuyView::buildFooter(int time) {
    const auto trendPlace = skin().child("marketTrend");
    // A time of 0 means a form without a timer. Only that form gets the social strip, so
    // `m_socialTrends` stays null on a timed one and `updateMarketSocial` has to test for it.
    trendPlace->setVisible(time == 0);
    if (time == 0) {
        m_socialTrends = skin().addChild(make<SocialTrends>());
        m_socialTrends->setY(trendPlace->y());
        return;
    }
    addTimer(TradeObjectTimerWidget::BACK_OF_BUY_FORM, time);
    // This must follow `addTimer`, since without a timer the call does nothing. A time of 10
    // seconds or less would blink and tick at once.
    setTimerSeconds(time);
    addLabel(START_HINT, Lexicon::get("gameRoom.tradeObject.CLICK_TO_START_LABEL"));
}

void TradeObjectBuyView::buildTitle(int time) {
    const auto title = addLabel(TITLE, tooltipText(time != 0 ? "SPEED_TRADING" : "SET_BID_LABEL"));
    if (Config::isMobile())
        return;
    const std::string help = tooltipText(time != 0 ? "SPEED_TRADING_TOOL_TIP" : "SET_BID_TOOL_TIP");
    const auto icon = skin().addChild(makeHelpIcon(StringUtils::replaceAll(help, "%TIME%", std::to_string(time))));
    // The title is centred, so its text ends half its own width past the middle. With a text 80
    // wide, the icon stands 40 + 5 to the right of the form's middle.
    icon->setPosition(Point{(width() + title->textWidth()) / 2, title->y()} + HELP_ICON_OFFSET);
}

void TradeObjectBuyView::setBidValues(double minValue, double maxValue, double selectedValue) {
    m_bidChoice->setValues(minValue, maxValue, selectedValue);
}

void TradeObjectBuyView::setLeverageValues(int minValue, int maxValue, int selectedValue) {
    m_leverageChoice->setValues(minValue, maxValue, selectedValue);
}

void TradeObjectBuyView::updateMaxInvestment(double max) {
    // Presets ignore this and keep their values until the next `setBidValues`.
    m_bidChoice->setMaxValue(max);
}

void TradeObjectBuyView::updateMarketSocial(int count, const std::vector<Ref<UserProfile>>& icons) {
    if (!m_socialTrends)
        return;
    m_socialTrends->setCount(count);
    m_socialTrends->updateUsers(icons);
}

double TradeObjectBuyView::getUserBidValue() const {
    return m_bidChoice->value();
}

int TradeObjectBuyView::getUserLeverageValue() const {
    return toInt(m_leverageChoice->value());
}

void TradeObjectBuyView::buy(const char* type) {
    // By now `onWorkClick` has disarmed the buy buttons, and they stay so until `rearm`.
    raiseWithChoice(type);
    SoundAssets::play(SoundAssets::BUY);
}

void TradeObjectBuyView::raiseWithChoice(const char* type) {
    raise(type, Value::record({{"bid", getUserBidValue()}, {"leverage", getUserLeverageValue()}}));
}

} // namespace vq
