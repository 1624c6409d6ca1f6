#include "board/GameBoardView.h"

#include "board/panel/TradeObjectView.h"
#include "core/events/EventWithData.h"
#include "core/text/Lexicon.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/AnimationManager.h"
#include "ui/controls/Button.h"
#include "ui/tooltips/TooltipActivity.h"
#include "ui/widgets/TutorialPointer.h"

#include <algorithm>

namespace vq {

namespace {

constexpr Size BOARD{740, 460};
constexpr uint32_t BACKGROUND_COLOR = 0x222222;
constexpr double PANEL_PITCH = 190;

constexpr double CLUE_OFFSTAGE_X = -300;
constexpr double BUBBLE_FADE_SECONDS = 2;
constexpr int POINTING_LEFT = 90;
constexpr int POINTING_RIGHT = 270;
constexpr double PANEL_WIDTH = 170;
/// The idle clues point at the second panel, the power-play clue at its own.
constexpr int IDLE_POINTER_PANEL = 1;
constexpr double IDLE_POINTER_Y = 344;
constexpr double PANEL_POINTER_Y = 354;
/// Beyond this panel there is no room on the right, so the pointer comes from the left.
constexpr int LAST_PANEL_POINTED_FROM_RIGHT = 2;
/// The buttons of a panel stand this far inside its frame.
constexpr double BUTTON_INSET = 5;
/// From this deep inside the panel that it points at, a pointer crosses the room between the panels and ends short of
/// the neighbour's buttons.
constexpr double POINTER_TIP_INSET = TutorialPointer::REACH - (PANEL_PITCH - PANEL_WIDTH) - BUTTON_INSET + 1;

/// The mascot's head then fills the height of a panel's graph, between its tabs and the form's bids.
constexpr double MASCOT_Y = 131;
constexpr double IDLE_MASCOT_X = 78;
/// The idle clues' bubbles stand beside the head at these heights, between the next panel's tabs and its bids; the one
/// with a button is taller than that room, and reaches over the tops of the bid buttons, leaving their amounts in
/// sight.
constexpr double CALL_FOR_ACTION_Y = 137;
constexpr double HELP_CHOOSE_Y = 141;
/// Where the bubble's arrow meets the mascot's head, across from the mascot's place.
constexpr double HEAD_RIGHT = 62;
constexpr double HEAD_LEFT = -42;
constexpr double POWER_PLAY_Y = 133;
constexpr int LAST_PANEL_WITH_BUBBLE_ON_THE_RIGHT = 1;

struct ClueLayout {
    Point mascot;
    Point anchor;
    double offset;
    TooltipData::Direction direction;
    double width;
};

/// A clue's mascot stands over the graph of its panel, the first one for the idle clues, and its bubble beside it over
/// the graph of the next panel towards the board's middle: the names, the tabs, the bids and the forms that the clues
/// speak of stay in sight.
ClueLayout layoutOf(int type, int panelIndex) {
    switch (type) {
    case GameBoardView::CLUE_TYPE_CALL_FOR_ACTION:
    case GameBoardView::CLUE_TYPE_HELP_CHOOSE: {
        const double y = type == GameBoardView::CLUE_TYPE_HELP_CHOOSE ? HELP_CHOOSE_Y : CALL_FOR_ACTION_Y;
        return {{IDLE_MASCOT_X, MASCOT_Y}, {IDLE_MASCOT_X + HEAD_RIGHT, y}, 0.5, TooltipData::RIGHT, 200};
    }
    default: {
        const Point mascot{89 + PANEL_PITCH * panelIndex, MASCOT_Y};
        if (panelIndex > LAST_PANEL_WITH_BUBBLE_ON_THE_RIGHT)
            return {mascot, {mascot.x + HEAD_LEFT, POWER_PLAY_Y}, 0.5, TooltipData::LEFT, 180};
        return {mascot, {mascot.x + HEAD_RIGHT, POWER_PLAY_Y}, 0.5, TooltipData::RIGHT, 180};
    }
    }
}

std::string clueText(int type) {
    switch (type) {
    case GameBoardView::CLUE_TYPE_CALL_FOR_ACTION:
        return Lexicon::get("gameRoom.clue.CALL_FOR_ACTION_TEXT");
    case GameBoardView::CLUE_TYPE_HELP_CHOOSE:
        return Lexicon::get("gameRoom.clue.HELP_CHOOSE_TEXT");
    default:
        return Lexicon::get("gameRoom.clue.BUY_MORE_LEVERAGE_TEXT");
    }
}

Ref<TutorialPointer> makePointer(int type, int panelIndex) {
    if (type != GameBoardView::CLUE_TYPE_BUY_LEVERAGE)
        panelIndex = IDLE_POINTER_PANEL;
    const double y = type == GameBoardView::CLUE_TYPE_BUY_LEVERAGE ? PANEL_POINTER_Y : IDLE_POINTER_Y;
    const double left = PANEL_PITCH * panelIndex;
    if (panelIndex > LAST_PANEL_POINTED_FROM_RIGHT)
        return make<TutorialPointer>(POINTING_RIGHT, left + POINTER_TIP_INSET, y);
    return make<TutorialPointer>(POINTING_LEFT, left + PANEL_WIDTH - POINTER_TIP_INSET, y);
}

} // namespace

GameBoardView::GameBoardView() : BaseView(BOARD.width, BOARD.height) {
    setBackgroundColor(BACKGROUND_COLOR, 0);
    m_tradeObjectsContainer = addChild(make<Sprite>());
}

int GameBoardView::numOfTradeObjects() const {
    return m_tradeObjectsContainer->numChildren();
}

Ref<TradeObjectView> GameBoardView::getTradeObjectAt(int index) const {
    return dynamic_cast<TradeObjectView*>(m_tradeObjectsContainer->getChildAt(index));
}

int GameBoardView::getTradeObjectIndex(const TradeObjectView* panel) const {
    return m_tradeObjectsContainer->getChildIndex(panel);
}

void GameBoardView::addTradeObject(const Ref<TradeObjectView>& panel) {
    addTradeObjectAt(panel, numOfTradeObjects());
}

void GameBoardView::addTradeObjectAt(const Ref<TradeObjectView>& panel, int index) {
    m_tradeObjectsContainer->addChildAt(panel, index);
    layOutPanels();
}

Ref<TradeObjectView> GameBoardView::removeTradeObject(const Ref<TradeObjectView>& panel) {
    m_tradeObjectsContainer->removeChild(panel);
    layOutPanels();
    return panel;
}

Ref<TradeObjectView> GameBoardView::removeTradeObjectAt(int index) {
    return removeTradeObject(getTradeObjectAt(index));
}

void GameBoardView::layOutPanels() {
    for (int index = 0; index < numOfTradeObjects(); ++index)
        getTradeObjectAt(index)->setPosition(PANEL_PITCH * index, 0);
}

void GameBoardView::showClue(int type, int panelIndex, Animate animate) {
    m_lastClueType = type;
    if (type == CLUE_TYPE_NONE) {
        hideClue(animate);
        return;
    }
    dropClue();
    buildClue(panelIndex);
    if (animate == Animate::Yes)
        AnimationManager::flyViewFrom(m_clueCont, CLUE_OFFSTAGE_X, 0,
                                      {this, [this, panelIndex] { addPointer(panelIndex); }});
    else
        addPointer(panelIndex);
}

void GameBoardView::buildClue(int panelIndex) {
    const ClueLayout layout = layoutOf(m_lastClueType, panelIndex);
    m_clueCont = addChild(make<Sprite>());
    m_clueCont->addEventListener(PointerEvent::CLICK, {this, &GameBoardView::handleClueClick});

    const auto mascot = m_clueCont->addChild(makeSymbol("TutorialAsset_MHW"));
    mascot->gotoAndStop(1);
    mascot->ignorePointer();
    mascot->setPosition(layout.mascot);

    const auto data = make<TooltipData>(clueText(m_lastClueType));
    data->position = layout.anchor;
    data->offset = layout.offset;
    data->direction = layout.direction;
    data->closeButtonVisible = true;
    if (m_lastClueType == CLUE_TYPE_HELP_CHOOSE)
        data->actionButtonLabel = Lexicon::get("gameRoom.clue.HELP_CHOOSE_BUTTON_LABEL");
    make<TooltipActivity>(m_clueCont, TooltipBubble::DESIGN_AREA, layout.width)->show(*data, BUBBLE_FADE_SECONDS);
}

void GameBoardView::addPointer(int panelIndex) {
    m_cluePointer = m_clueCont->addChild(makePointer(m_lastClueType, panelIndex));
}

void GameBoardView::hideClue(Animate animate) {
    if (!m_clueCont || animate == Animate::No) {
        dropClue();
        return;
    }
    if (m_cluePointer)
        m_cluePointer->removeFromParent();
    removeTweens(*m_clueCont);
    m_clueCont->ignorePointer();
    AnimationManager::flyViewTo(m_clueCont, CLUE_OFFSTAGE_X, 0, {this, &GameBoardView::dropClue});
}

void GameBoardView::dropClue() {
    if (!m_clueCont)
        return;
    removeTweens(*m_clueCont);
    m_clueCont->removeFromParent();
    m_clueCont = nullptr;
    m_cluePointer = nullptr;
}

void GameBoardView::handleClueClick(Event& event) {
    const bool isAction = event.targetAs<Button>() != nullptr;
    dispatchEvent(
        EventWithData(EVENT_CLUE_CLICK, Value::record({{"type", m_lastClueType}, {"action", isAction}}), Bubbles::Yes));
}

} // namespace vq
