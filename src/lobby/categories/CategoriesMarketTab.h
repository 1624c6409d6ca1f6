#pragma once

#include "runtime/text/TextFormat.h"
#include "ui/views/BaseView.h"

namespace vq {

class TextField;

/// A market's tab: its globe and name, whether it is open, and the time until that changes.
class CategoriesMarketTab : public BaseView {
public:
    static constexpr int CATEGORIES_MARKET_TAB_TYPE_AMERICA = 0;
    static constexpr int CATEGORIES_MARKET_TAB_TYPE_EUROPE = 1;
    static constexpr int CATEGORIES_MARKET_TAB_TYPE_ASIA = 2;

    CategoriesMarketTab(int type, const std::string& locationName, uint32_t locationColor);

    bool isOpen() const { return m_isOpen; }
    void setOpen(bool open);
    /// In seconds. A negative time shows neither itself nor its label.
    int time() const { return m_time; }
    void setTime(int seconds);

private:
    Ref<TextField> addClockText(double size, TextAlign align, double y);
    void showLabel();

    Ref<TextField> m_timeLabel;
    Ref<TextField> m_timeText;
    Ref<DisplayObject> m_closedRibbon;
    bool m_isOpen = true;
    int m_time = 0;
};

} // namespace vq
