#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class TextField;

/// A plate of 146 by 48 that shows minutes and seconds with a coloured glow. It has no clock: its user sets the time.
class MissionTimerWidget : public Sprite {
public:
    static constexpr uint32_t DEFAULT_GLOW_COLOR = 0x00EAFF;

    MissionTimerWidget();
    ~MissionTimerWidget() override;

    int seconds() const { return m_seconds; }
    /// A negative time shows as 0, and whole hours are not shown.
    void setSeconds(int seconds);
    void setGlowColor(uint32_t color);

private:
    void showSeconds();

    Ref<TextField> m_label;
    int m_seconds = 0;
};

} // namespace vq
