/*
 * Assembles the start panel from two symbols, a graph selector and a bottom bar, and ties three
 * radio groups to the captions lying over their buttons. A click and a setter both end in
 * `announce`, which restyles the captions and raises the group's bubbling event. No choice is
 * stored here: the getters read the index from the radio group itself. The Start button only
 * raises its event, and a listener decides what follows.
 */
#include "board/pairrace/PairRacePreView.h"

#include "board/pairrace/RaceMotion.h"
#include "core/text/FigureForms.h"
#include "core/text/StringUtils.h"
#include "core/text/TimeFormatter.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/text/TextField.h"
#include "ui/controls/SimpleRadioButton.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr Point GRAPH_SELECTOR_PLACE{20, 124};
constexpr Size LOGO_SIZE{120, 55};
constexpr std::array<double, 2> LOGO_X{32, 174};
constexpr double LOGO_Y = 60;
constexpr double BID_LABEL_Y = 73;
constexpr double RANGE_LABEL_Y = 21;
constexpr int BUTTONS_IN_ROW = 3;
constexpr double CHOSEN_CAPTION_DROP = 1;
constexpr double FREE_CAPTION_ALPHA = 0.8;
constexpr int BID_MODES =
    StringUtils::CURRENCY_USE_KILO | StringUtils::CURRENCY_USE_MEGA | StringUtils::CURRENCY_USE_BILLION;

// A caption's place in the result is the number in its name, "bidlabel_0" to "bidlabel_2" for the
// bids, so it can be matched to a radio button by index.
std::vector<Ref<InteractiveObject>> labelsOf(const MovieClip& clip, const std::string& prefix) {
    std::vector<Ref<InteractiveObject>> labels;
    for (int index = 0; index < BUTTONS_IN_ROW; ++index)
        labels.push_back(clip.child<TextField>(prefix + std::to_string(index)));
    return labels;
}

} // namespace

// The two symbols are declared before the choices in the class, because the choices' initializers
// already search them for captions. The trade objects start without captions, so `buildLogos` must
// run before `buildGroup`, which makes one button for each caption it finds.
PairRacePreView::PairRacePreView()
    : m_graphSelector(addChild(makeSymbol("PairRaceGraphSelector"))),
      m_bar(addChild(makeSymbol("PairRacePreBottom"))),
      m_bids{.event = EVENT_BID_SELECT, .captionY = BID_LABEL_Y, .captions = labelsOf(*m_bar, "bidlabel_")},
      m_tradeObjects{.event = EVENT_TRADE_OBJECT_SELECT, .captionY = LOGO_Y},
      m_graphs{
          .event = EVENT_GRAPH_SELECT, .captionY = RANGE_LABEL_Y, .captions = labelsOf(*m_graphSelector, "label_")} {
    buildLogos();
    buildGroup(m_bids, *m_bar, "bid_");
    buildGroup(m_tradeObjects, *m_bar, "selectTradeObject_");
    buildGroup(m_graphs, *m_graphSelector, "btn_");

    m_bar->child<TextField>("startTimer")->setMouseEnabled(false);
    m_bar->child("startBtn")->addEventListener(PointerEvent::CLICK, {this, [this] {
                                                                         dispatchEvent(
                                                                             Event(EVENT_START, Bubbles::Yes));
                                                                     }});
    // The entry plays each time the panel comes onto the stage, not just once, as the screen takes
    // its panels off and puts them back when the state changes.
    addEventListener(Event::ADDED_TO_STAGE, {this, &PairRacePreView::playEntry});
}

PairRacePreView::~PairRacePreView() = default;

void PairRacePreView::buildLogos() {
    for (int index : {0, 1}) {
        m_logos[index] = m_bar->addChild(make<Logo>("", LOGO_SIZE.width, LOGO_SIZE.height));
        m_logos[index]->setPosition(LOGO_X[index], LOGO_Y);
        m_logos[index]->ignorePointer();
        m_tradeObjects.captions.push_back(m_logos[index]);
    }
}

void PairRacePreView::buildGroup(Choice& choice, const MovieClip& clip, const std::string& buttonPrefix) {
    std::vector<Ref<SimpleButton>> buttons;
    for (const Ref<InteractiveObject>& caption : choice.captions) {
        // The number of buttons collected so far is the suffix of the next one: "bid_0" while the
        // list is empty, then "bid_1".
        buttons.push_back(clip.child<SimpleButton>(buttonPrefix + std::to_string(buttons.size())));
        caption->setMouseEnabled(false);
        caption->setAlpha(FREE_CAPTION_ALPHA);
    }
    choice.group = make<SimpleRadioButton>(std::move(buttons));
    // The listener keeps a reference to the choice, so a choice must be a member that stays in
    // place as long as its group, never a local or a copy.
    choice.group->addEventListener(Event::SELECT, {this, [this, &choice] { announce(choice); }});
}

// May run again for another race: it replaces the logos and the duration, and leaves the choices
// and the bid captions as they are.
void PairRacePreView::init(const RaceCard& card) {
    for (int index : {0, 1})
        m_logos[index]->setPath(card.logoUrls[index]);
    m_bar->child<TextField>("startTimer")->setText(TimeFormatter::format(card.interval, TimeFormatter::MINUTES));
}

void PairRacePreView::updateEvolution(const RaceBids& bids) {
    // No fixed decimals: a middle bid of 1,050 reads "$1.05K", where whole thousands would promise $1K.
    for (std::size_t index = 0; index < bids.size(); ++index) {
        // Captions are held as plain interactive objects because the logos share the type. The
        // cast holds for the bids, whose captions come from `labelsOf`; there are three, so no
        // more than three bids may come in.
        m_bids.captions[index].as<TextField>()->setFigure(
            FigureForms::currency(bids[index], "$", BID_MODES, StringUtils::ALL_DECIMALS));
    }
}

int PairRacePreView::selectedBid() const {
    return m_bids.group->selectedIndex();
}

int PairRacePreView::selectedTradeObject() const {
    return m_tradeObjects.group->selectedIndex();
}

int PairRacePreView::selectedGraph() const {
    return m_graphs.group->selectedIndex();
}

void PairRacePreView::setButtonsEnabled(bool enabled) {
    const auto button = m_bar->child<SimpleButton>("startBtn");
    button->setEnabled(enabled);
    button->setMouseEnabled(enabled);
}

// Announces even when the index was already chosen, so listeners can count on an event from every
// setter call.
void PairRacePreView::choose(Choice& choice, int index) {
    choice.group->setSelectedIndex(index);
    announce(choice);
}

void PairRacePreView::announce(const Choice& choice) {
    for (int index = 0; index < std::ssize(choice.captions); ++index) {
        const bool isChosen = index == choice.group->selectedIndex();
        // The place is computed from the resting height, not from the current one, so repeated
        // announcements do not add up: a bid caption lies at 73 when free and at 74 when chosen.
        // If the group's index matches no caption, all of them take the free look.
        choice.captions[index]->setY(choice.captionY + (isChosen ? CHOSEN_CAPTION_DROP : 0));
        choice.captions[index]->setAlpha(isChosen ? 1 : FREE_CAPTION_ALPHA);
    }
    dispatchEvent(Event(choice.event, Bubbles::Yes));
}

void PairRacePreView::playEntry() {
    dropIn(*m_bar);
    // The selector is given its place only here; the constructor sets none.
    riseIn(*m_graphSelector, GRAPH_SELECTOR_PLACE);
}

} // namespace vq
