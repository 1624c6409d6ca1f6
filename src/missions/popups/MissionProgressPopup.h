#pragma once

#include "missions/popups/MissionCountingPopup.h"
#include "missions/widgets/MissionStockItemRenderer.h"

namespace vq {

/// Tells that one more trade of a mission is done.
class MissionProgressPopup : public MissionCountingPopup {
public:
    MissionProgressPopup();

    void setTaskInfo(const std::string& logoPath, double price = NOT_A_NUMBER);

protected:
    void updateBackground() override;

private:
    Ref<Sprite> m_stock;
    Ref<MissionStockItemRenderer> m_row;
};

} // namespace vq
