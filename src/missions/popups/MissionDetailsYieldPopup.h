#pragma once

#include "missions/popups/MissionCardPopup.h"
#include "missions/widgets/MissionYieldProgressView.h"

namespace vq {

/// A running yield mission, with a goal view for each of its first two tasks.
class MissionDetailsYieldPopup : public MissionCardPopup {
public:
    MissionDetailsYieldPopup();

    void setDuration(int seconds) override;

    /// Appends a goal view, widens the popup and answers the view's index; -1 when there are two already.
    int addTaskInfo();
    /// -1 for anything but one of its goal views.
    int getTaskInfoIndex(const MissionYieldProgressView* view) const;
    /// Null for an index out of range.
    Ref<MissionYieldProgressView> getTaskInfoAt(int index) const;

    bool showSeperator() const { return m_separator->visible(); }
    void setShowSeperator(bool shown) { m_separator->setVisible(shown); }

protected:
    void updateBackground() override;

private:
    Ref<Sprite> m_goals;
    Ref<DisplayObject> m_separator;
    std::vector<Ref<MissionYieldProgressView>> m_goalViews;
};

} // namespace vq
