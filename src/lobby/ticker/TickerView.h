#pragma once

#include "lobby/ticker/TickerRecords.h"
#include "runtime/display/Sprite.h"

namespace vq {

class TickerViewItem;

/// A click on an item of the ticker.
class TickerViewEvent : public Event {
public:
    static constexpr const char* TICKER_CLICK = "tickerClick";
    static constexpr const char* TICKER_ROLL_OVEL = "tickerRollOver";
    static constexpr const char* TICKER_ROLL_OUT = "tickerRollOut";

    TickerViewEvent(std::string_view type, const TickerItemVO& item)
        : Event(type), tickerType(item.type), tickerId(item.id), data(item.data) {}

    int tickerType;
    int tickerId;
    Ref<Object> data;
};

/// The strip at the foot of the web layout's lobby. Its items scroll to the left, and stand still under the pointer.
class TickerView : public Sprite {
public:
    TickerView();

    int length() const { return static_cast<int>(m_items.size()); }
    /// Replaces the items of a type, or all, and starts scrolling from the left edge.
    void initItems(int type, const std::vector<TickerItemVO>& items);
    void removeItems(int type);

    void startAnimate();
    void stopAnimate();
    void destroy() { stopAnimate(); }

private:
    void addItem(const TickerItemVO& item);
    void layOut();
    void scroll();
    void handleRollOver();
    void handleClick(Event& event);

    Ref<Sprite> m_container;
    /// From left to right.
    std::vector<Ref<TickerViewItem>> m_items;
};

} // namespace vq
