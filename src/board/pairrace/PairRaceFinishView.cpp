/*
 * Shows the result of a race in a bar whose loose pieces stay hidden until the bar has dropped in.
 * Going on stage runs `playEntry`, then `playShow`, which picks the pieces for a win or a loss;
 * leaving the stage hides them and puts them back. The figures are written apart from the show and
 * may change at any moment of it.
 */
#include "board/pairrace/PairRaceFinishView.h"

#include "board/pairrace/RaceMotion.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/text/TextField.h"
#include "ui/animation/AnimationManager.h"

namespace vq {

namespace {

/// The flag rises out of a clipping holder.
constexpr const char* FLAG = "flagHolder.flag";
// These pieces are hidden before each show. A piece that the show moves or pulses has to be listed
// here, or it would not return to its place.
constexpr const char* PROPS[] = {"winValue", "winDescription", FLAG, "fireworks", "airplane", "rays", "lostValue"};

constexpr double LARGE_WIN = 10'000'000;
constexpr double FADE_IN_SECONDS = 2;
constexpr Point CLIMB_FROM{383, -80};
constexpr Point CLIMB_TO{583, -160};
constexpr Point DIVE_FROM{383, -120};
constexpr Point DIVE_TO{583, -40};
constexpr double FLIGHT_SECONDS = 2.5;
constexpr double FLAG_Y = -195;
constexpr double FLAG_RISE = 150;
constexpr double FLAG_SECONDS = 3;
constexpr double WIN_PULSE_SCALE = 1.4;
constexpr double LOSS_PULSE_SCALE = 1.2;
constexpr double PULSE_SECONDS = 2;
constexpr double PULSE_PAUSE_SECONDS = 3;

void fadeIn(const Ref<DisplayObject>& view) {
    view->setVisible(true);
    view->setAlpha(0);
    AnimationManager::animateAlpha(view, Fade::In, FADE_IN_SECONDS);
}

} // namespace

PairRaceFinishView::PairRaceFinishView() : PairRaceStakeView("PairRaceFinishBottom") {
    // The places are noted before the first `hideProps`, which puts each piece back at its noted
    // place.
    for (const char* name : PROPS) {
        const Ref<DisplayObject> view = bar().child(name);
        m_props.push_back({view, view->position()});
    }
    hideProps();
    bar().child<TextField>("winDescription")->setText(Lexicon::get("pairRace.finish.WIN_DESCRIPTION"));
    showVerdict();
    showFigures();

    // The events bubble because the listener sits further up, on the view that holds the panels.
    for (const auto& [button, type] : {std::pair{"replayBtn", EVENT_FINISH}, std::pair{"nextBtn", EVENT_NEXT}}) {
        const Listener raise{this, [this, type = type] { dispatchEvent(Event(type, Bubbles::Yes)); }};
        bar().child(button)->addEventListener(PointerEvent::CLICK, raise);
    }
    addEventListener(Event::ADDED_TO_STAGE, {this, &PairRaceFinishView::playEntry});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &PairRaceFinishView::hideProps});
}

void PairRaceFinishView::setBidValue(double bid) {
    PairRaceStakeView::setBidValue(bid);
    m_bid = bid;
    showFigures();
}

void PairRaceFinishView::setWinLost(int percent) {
    m_percent = percent;
    showFigures();
}

void PairRaceFinishView::setButtonsEnabled(bool enabled) {
    for (const char* name : {"replayBtn", "nextBtn"}) {
        const auto button = bar().child<SimpleButton>(name);
        button->setEnabled(enabled);
        button->setMouseEnabled(enabled);
    }
}

void PairRaceFinishView::showVerdict() {
    showOnlyFittingBackground();
    header()->setText(Lexicon::get(isWinning() ? "pairRace.finish.WIN_LABEL" : "pairRace.finish.LOST_LABEL"));
    // This only picks the pose. The plane as a whole stays hidden until `flyAirplane` shows it.
    bar().child("airplane.up")->setVisible(isWinning());
    bar().child("airplane.down")->setVisible(!isWinning());
}

void PairRaceFinishView::showFigures() {
    constexpr int modes = StringUtils::CURRENCY_SIGN_MINUS | StringUtils::CURRENCY_USE_COMMA;
    // Until a percentage is set the amount is 0. A bid of 2,000,000 at 150 percent gives
    // 3,000,000, written out with commas; 5,000,000 at 250 percent gives 12,500,000, which passes
    // `LARGE_WIN` and takes the large form.
    const double amount = m_percent.value_or(0) * m_bid / 100;
    bar()
        .child<TextField>("winValue")
        ->setFigure(amount >= LARGE_WIN ? largeMoneyForms(amount) : FigureForms::currency(amount, "$", modes, 0));
    // Without a percentage the text of the loss is left as it stands.
    if (!m_percent)
        return;
    const std::string wording = Lexicon::get("pairRace.finish.LOST_DESCRIPTION");
    bar()
        .child<TextField>("lostValue")
        ->setHtmlText(StringUtils::replaceAll(wording, "PERCENT_VALUE", std::to_string(*m_percent)));
}

void PairRaceFinishView::playEntry() {
    hideProps();
    dropIn(bar(), {this, &PairRaceFinishView::playShow});
}

void PairRaceFinishView::hideProps() {
    for (const Prop& prop : m_props) {
        putToRest(*prop.view, prop.place);
        prop.view->setVisible(false);
    }
}

void PairRaceFinishView::playShow() {
    // The panel can leave the stage while the bar is still dropping. `hideProps` has then run
    // already, and a show begun now would have nothing to end it.
    if (!stage())
        return;
    if (isWinning()) {
        for (const char* name : {"rays", "winDescription", "fireworks"})
            fadeIn(bar().child(name));
        flyAirplane(CLIMB_FROM, CLIMB_TO);
        pulse(bar().child("winValue"), WIN_PULSE_SCALE);
    } else {
        flyAirplane(DIVE_FROM, DIVE_TO);
        pulse(bar().child("lostValue"), LOSS_PULSE_SCALE);
    }
    // The flag rises after a loss too.
    raiseFlag();
}

void PairRaceFinishView::flyAirplane(Point from, Point to) {
    const Ref<DisplayObject> airplane = bar().child("airplane");
    airplane->setVisible(true);
    // The end of the flight is set as the plane's own position; only the start is passed on.
    airplane->setPosition(to);
    AnimationManager::flyViewFrom(airplane, from.x, from.y, {}, FLIGHT_SECONDS);
}

void PairRaceFinishView::raiseFlag() {
    const Ref<DisplayObject> flag = bar().child(FLAG);
    flag->setVisible(true);
    // The flag ends at -195 and starts 150 lower, at -45.
    flag->setY(FLAG_Y);
    AnimationManager::flyViewFrom(flag, flag->x(), FLAG_Y + FLAG_RISE, {}, FLAG_SECONDS, 0, Ease::InBack);
}

/// Again and again, until `hideProps` ends it.
void PairRaceFinishView::pulse(const Ref<DisplayObject>& text, double scale) {
    // A plain pointer is enough here: both pulsing texts are in `PROPS`, so `m_props` holds them
    // as long as the panel lives.
    const Task again{this, [this, target = text.get(), scale] { pulse(target, scale); }};
    // The first pulse finds the text hidden and starts at once; later ones find it visible and
    // wait 3 seconds. The text must therefore be shown after this call, not before it.
    AnimationManager::zoomInOut(text, scale, PULSE_SECONDS, again, {}, text->visible() ? PULSE_PAUSE_SECONDS : 0);
    text->setVisible(true);
}

} // namespace vq
