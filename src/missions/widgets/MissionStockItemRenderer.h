#pragma once

#include "missions/model/MissionTaskVO.h"
#include "runtime/display/Sprite.h"

namespace vq {

class Logo;
class MissionButtonWithLabel;
class TextField;

/// The row of one task: empty, a position with its sell button, or done and ticked.
class MissionStockItemRenderer : public Sprite {
public:
    static constexpr TaskState STATE_EMPTY = TaskState::Empty;
    static constexpr TaskState STATE_INPROGRESS = TaskState::InProgress;
    static constexpr TaskState STATE_COMPLETED = TaskState::Completed;

    MissionStockItemRenderer();

    TaskState state() const { return m_state; }
    void setState(TaskState state);
    /// 0 and NaN show no price.
    double price() const { return m_price; }
    void setPrice(double price);
    const std::string& logo() const;
    void setLogo(const std::string& path);
    void setSellButtonLabel(std::string label);

    /// Shows from the next `setState` on.
    std::string stateEmptyLabel = "Empty";

private:
    void showPrice();

    Ref<Logo> m_logo;
    Ref<TextField> m_priceLabel;
    Ref<DisplayObject> m_tick;
    Ref<MissionButtonWithLabel> m_sellButton;
    double m_price = NOT_A_NUMBER;
    TaskState m_state = STATE_EMPTY;
};

} // namespace vq
