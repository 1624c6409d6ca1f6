/*
 * Explains a refused buy and offers two ways on. The error code picks the icon and the message in
 * the constructor, and also settles the records that the two buttons will send, so nothing changes
 * after construction.
 */
#include "board/forms/TradeObjectErrorView.h"

#include "board/panel/TradeObjectView.h"
#include "core/text/Lexicon.h"
#include "sound/SoundAssets.h"

namespace vq {

namespace {

constexpr LabelStyle MESSAGE{.box = {10, 58, 150, 60}, .size = 15};
constexpr int COINS_FRAME = 1;
constexpr int LEVERAGE_FRAME = 2;

} // namespace

TradeObjectErrorView::TradeObjectErrorView(int errorId) : TradeObjectForm("Asset_TradingObject_ErrorForm") {
    // Any code but ERROR_COINS gets the leverage icon and message. The close event is stricter: a
    // code that is neither 700 nor 707 sends both flags as false.
    const bool lacksCoins = errorId == ERROR_COINS;
    skin().child<MovieClip>("icon")->gotoAndStop(lacksCoins ? COINS_FRAME : LEVERAGE_FRAME);
    const char* key = lacksCoins ? "gameRoom.tradeObject.error.NOT_ENOUGH_COINS_SELL_TO"
                                 : "gameRoom.tradeObject.error.NOT_ENOUGH_LEVERAGE";
    addLabel(MESSAGE, Lexicon::get(key))->setWordWrap(true);

    answerOn("viewPortfolioBtn", TradeObjectView::EVENT_VIEW_PORTFOLIO, Value::record({{"buyCoins", true}}));
    answerOn("closeBtn", TradeObjectView::EVENT_CLOSE_ERROR,
             Value::record({{"buyCoins", lacksCoins}, {"buyLeverage", errorId == ERROR_LEVERAGE}}));
}

void TradeObjectErrorView::answerOn(const char* buttonName, const char* type, const Value& data) {
    const auto answer = [this, type, data] {
        raise(type, data);
        SoundAssets::play(SoundAssets::BID_POWER);
    };
    // These are plain clicks, not work clicks, so the buttons stay live after a tap.
    onClick(buttonName, {this, answer});
}

} // namespace vq
