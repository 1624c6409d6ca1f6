/*
 * Shows a position's last figures beside a bomb whose animation sets off the effects. The
 * constructor hangs scripts on frames of the nested clips, and from then on playback itself stops
 * and relights the fuse and sounds the explosion. The figures come in separately through `setBid`
 * and `setCurrentValue`.
 */
#include "board/forms/TradeObjectBombView.h"

#include "board/panel/TradeObjectView.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "sound/SoundAssets.h"

#include <cmath>

namespace vq {

namespace {

constexpr int EXPLOSION_FRAME = 97;
// Frames of BombMC_32.
constexpr int FUSE_FALTERS_FRAME = 57;
constexpr int FUSE_CATCHES_FRAME = 71;
// Frames of BombInner_34.
constexpr int LIT_FRAME = 20;
constexpr int HEAT_FRAME = 22;

} // namespace

TradeObjectBombView::TradeObjectBombView() : PositionForm("Asset_TradingObject_BombForm", LOSS_COLOR) {
    const auto animation = skin().child<MovieClip>("bomb_animation");
    animation->ignorePointer();
    animation->addFrameScript(EXPLOSION_FRAME, {this, &TradeObjectBombView::explode});
    scriptFuse();
    onWorkClick("restartBtn", {this, &TradeObjectBombView::restart});
}

/// The fuse falters once before the end. Its heat spreads over the bomb through a growing mask.
void TradeObjectBombView::scriptFuse() {
    const auto outer = skin().child<MovieClip>("bomb_animation.bomb");
    MovieClip* inner = outer->child<MovieClip>("BombInner");
    outer->addFrameScript(FUSE_FALTERS_FRAME, {inner, &MovieClip::stop});
    // The outer clip plays on while the inner one stands still from frame 57; at 71 it sends the
    // inner clip back to frame 20.
    outer->addFrameScript(FUSE_CATCHES_FRAME, {inner, [inner] { inner->gotoAndPlay(LIT_FRAME); }});
    // Frame 22 comes two frames after the restart at 20, so the mask is also set when the fuse
    // catches again.
    inner->addFrameScript(HEAT_FRAME,
                          {inner, [inner] { inner->child("BombMaskedMc")->setMask(inner->child("FuseMaskMc")); }});
}

void TradeObjectBombView::explode() {
    // The clip may reach this frame while the form is off the stage, and then it stays silent.
    if (stage())
        SoundAssets::play(SoundAssets::BOMB);
}

void TradeObjectBombView::setBid(const BidData& position) {
    // A bid of 99,999 keeps to commas; from 100,000 on the kilo form is allowed as well.
    const int mode = StringUtils::CURRENCY_USE_COMMA | (position.bid < LARGE_BID ? 0 : StringUtils::CURRENCY_USE_KILO);
    FigureForms::showCurrency(*m_bidLabel, std::trunc(position.bid), "$", mode, 0);
    m_leverageLabel->setText(std::to_string(position.leverage));
    showDirection(position);
}

void TradeObjectBombView::setCurrentValue(double value) {
    // The value passes through an integer first, so ALL_DECIMALS finds no fraction to show.
    FigureForms::showCurrency(*m_currentValueLabel, static_cast<double>(toInt64(value)), "$",
                              StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA,
                              StringUtils::ALL_DECIMALS);
}

void TradeObjectBombView::restart() {
    raise(TradeObjectView::EVENT_RESTART);
    SoundAssets::play(SoundAssets::BID_POWER);
}

} // namespace vq
