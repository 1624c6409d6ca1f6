#pragma once

#include "lobby/ticker/TickerModel.h"
#include "runtime/base/Timer.h"

namespace vq {

class EventWithData;
class TickerView;
class TickerViewEvent;

/// Refreshes the ticker's model, on a timer and when the lobby changes screen, turns its records into items and acts on
/// their clicks.
class TickerMediator : public Object {
public:
    TickerMediator();

    /// Null detaches the view, and stops the refreshes.
    void setView(const Ref<TickerView>& view);
    void destroy();

private:
    void attach();
    void detach();
    void refresh();
    void applyFilter(const TickerModel::Filter& filter);
    void handleWorldsResumed() { applyFilter({}); }
    void handleCategoriesResumed(const EventWithData& event);
    void handleUpdate();
    void handleClick(const TickerViewEvent& event);

    Ref<TickerView> m_view;
    Timer m_refreshTimer;
};

} // namespace vq
