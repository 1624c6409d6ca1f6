#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class TextField;

/// The clock of speed trading: the time left, and a bar that fills as it runs out. It does not count by itself.
class TradeObjectTimerWidget : public Sprite {
public:
    static constexpr uint32_t DEFAULT_GLOW_COLOR = 0x00EAFF;
    static constexpr int BACK_OF_SELL_FORM = 1;
    static constexpr int BACK_OF_BUY_FORM = 2;

    explicit TradeObjectTimerWidget(int backTipe = BACK_OF_SELL_FORM);

    /// Kept within the duration.
    int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    int duration() const { return m_duration; }
    void setDuration(int duration) { m_duration = duration; }
    /// Any but the default colour turns the bar red.
    void setGlowColor(uint32_t color);
    void blink();

private:
    Ref<DisplayObject> m_progress;
    Ref<TextField> m_label;
    int m_seconds = 0;
    int m_duration = 60;
};

} // namespace vq
