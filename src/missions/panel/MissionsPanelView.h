#pragma once

#include "missions/panel/MissionsPanelExpandBtn.h"
#include "missions/panel/MissionsPanelItemView.h"

namespace vq {

class ScaleBitmap;
class Shape;

/// The bar of mission tiles that hangs from the top of the screen and folds up to a strip. Its origin is its top
/// centre. It only shows and reports: `MissionsMediator` decides.
class MissionsPanelView : public Sprite {
public:
    /// Sent when it begins to open or fold.
    static constexpr const char* TOGGLED = "missionsPanelToggled";

    MissionsPanelView();

    /// Drops a tile in at the right end.
    Ref<MissionsPanelItemView> addMission(const Ref<MissionVO>& mission);
    /// Lifts the tile out, and then closes the gap. Null is ignored.
    void removeMission(const Ref<MissionsPanelItemView>& tile);
    void removeMissionAt(int index);
    /// The first tile of that very record, also one on its way out; else null.
    Ref<MissionsPanelItemView> getMissionView(const Ref<MissionVO>& mission) const;

    /// Open or folded. It starts folded.
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    int shownHeight() const { return m_shownHeight; }
    void setShownHeight(int height);
    /// How far it hangs down, with its tab, once it has opened or folded.
    double restingHeight() const;

    MissionsPanelExpandBtn& expandBtn() const { return *m_expandBtn; }

private:
    void takeOut(MissionsPanelItemView& tile);
    void layOutRow();
    void followBackground();

    Ref<ScaleBitmap> m_bgBitmap;
    Ref<MissionsPanelExpandBtn> m_expandBtn;
    Ref<Sprite> m_content;
    Ref<Shape> m_contentMask;
    bool m_shown = false;
    int m_shownHeight = 0;
};

} // namespace vq
