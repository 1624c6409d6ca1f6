/*
 * Keeps the countdown and the verdict of a race that is still open. A change of verdict fades the
 * red background over the green one, and only when the fade is done do the background and the
 * header settle.
 */
#include "board/pairrace/PairRaceIngameView.h"

#include "board/pairrace/RaceMotion.h"
#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "core/text/TimeFormatter.h"
#include "runtime/art/Symbols.h"
#include "runtime/text/TextField.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

namespace {

constexpr Point TIMER_PLACE{580, 384};
constexpr double WEB_FADE_SECONDS = 2;

std::string headerText(bool isWinning) {
    return Lexicon::get(isWinning ? "pairRace.ingame.WINNING_LABEL" : "pairRace.ingame.LOSSING_LABEL");
}

} // namespace

PairRaceIngameView::PairRaceIngameView()
    : PairRaceStakeView("PairRaceIngameBottom"), m_timer(addChild(makeSymbol("PairRaceTimer"))) {
    // The panel starts out as winning: red is transparent, and the first losing verdict fades it
    // in.
    bar().child("red")->setAlpha(0);
    header()->setText(headerText(true));
    setTime(0);
    addEventListener(Event::ADDED_TO_STAGE, {this, &PairRaceIngameView::playEntry});
}

PairRaceIngameView::~PairRaceIngameView() = default;

void PairRaceIngameView::setTime(int seconds) {
    m_timer->child<TextField>("labelTF")->setText(TimeFormatter::format(seconds, TimeFormatter::MINUTES));
}

void PairRaceIngameView::showVerdict() {
    const Ref<DisplayObject> red = bar().child("red");
    // Both backgrounds have to be visible during the fade, since the last one may have left only
    // one of them.
    red->setVisible(true);
    bar().child("green")->setVisible(true);
    AnimationManager::animateAlpha(red, isWinning() ? Fade::Out : Fade::In, Config::isMobile() ? 0 : WEB_FADE_SECONDS,
                                   {this, &PairRaceIngameView::handleFaded});
}

void PairRaceIngameView::handleFaded() {
    // The verdict is read again here, so a change during the fade is already counted.
    showOnlyFittingBackground();
    AnimationManager::changeTextScale(header(), headerText(isWinning()));
}

void PairRaceIngameView::playEntry() {
    dropIn(bar());
    // The timer is a child of the panel and not of the bar, so it needs a motion of its own.
    riseIn(*m_timer, TIMER_PLACE);
}

} // namespace vq
