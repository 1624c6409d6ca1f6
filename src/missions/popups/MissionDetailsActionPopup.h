#pragma once

#include "missions/popups/MissionCountingPopup.h"
#include "missions/widgets/MissionStockItemRenderer.h"

namespace vq {

/// A running action mission, with a row for each task.
class MissionDetailsActionPopup : public MissionCountingPopup {
public:
    MissionDetailsActionPopup();

    /// Appends a row and answers its index.
    int addTaskInfo(const std::string& logoPath, TaskState state);
    /// -1 for anything but one of its rows.
    int getTaskInfoIndex(const MissionStockItemRenderer* row) const;
    /// Null for an index out of range.
    Ref<MissionStockItemRenderer> getTaskInfoAt(int index) const;

protected:
    void updateBackground() override;

private:
    Ref<Sprite> m_stockList;
    std::vector<Ref<MissionStockItemRenderer>> m_rows;
};

} // namespace vq
