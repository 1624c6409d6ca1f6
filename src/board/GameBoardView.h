#pragma once

#include "runtime/display/Sprite.h"
#include "ui/views/BaseView.h"

namespace vq {

class TradeObjectView;

/// A row of panels with the mascot's clue above them. It has no logic: its mediator listens here to what the panels
/// report.
class GameBoardView : public BaseView {
public:
    static constexpr int CLUE_TYPE_NONE = 0;
    static constexpr int CLUE_TYPE_CALL_FOR_ACTION = 1;
    static constexpr int CLUE_TYPE_HELP_CHOOSE = 2;
    static constexpr int CLUE_TYPE_BUY_LEVERAGE = 4;

    /// Bubbles, with the clue's "type", and "action" for a click on the bubble's action button.
    static constexpr const char* EVENT_CLUE_CLICK = "EVENT_CLUE_CLICK";

    enum class Animate { No, Yes };

    GameBoardView();

    int numOfTradeObjects() const;
    Ref<TradeObjectView> getTradeObjectAt(int index) const;
    int getTradeObjectIndex(const TradeObjectView* panel) const;
    void addTradeObject(const Ref<TradeObjectView>& panel);
    void addTradeObjectAt(const Ref<TradeObjectView>& panel, int index);
    Ref<TradeObjectView> removeTradeObject(const Ref<TradeObjectView>& panel);
    Ref<TradeObjectView> removeTradeObjectAt(int index);

    /// Whether no popup covers the board.
    bool isActive() const { return m_isActive; }
    void setIsActive(bool active) { m_isActive = active; }

    /// CLUE_TYPE_NONE hides the clue. Only the power-play clue needs a panel.
    void showClue(int type = CLUE_TYPE_NONE, int panelIndex = -1, Animate animate = Animate::Yes);
    int lastClueType() const { return m_lastClueType; }

private:
    void layOutPanels();
    void buildClue(int panelIndex);
    void addPointer(int panelIndex);
    void hideClue(Animate animate);
    void dropClue();
    void handleClueClick(Event& event);

    Ref<Sprite> m_tradeObjectsContainer;
    Ref<Sprite> m_clueCont;
    Ref<DisplayObject> m_cluePointer;
    bool m_isActive = false;
    int m_lastClueType = CLUE_TYPE_NONE;
};

} // namespace vq
