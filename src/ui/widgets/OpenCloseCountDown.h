#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class TextField;

/// The badge that tells when a market opens or closes. It does not count by itself.
class OpenCloseCountDown : public Sprite {
public:
    static constexpr int HIDDEN = -1;
    static constexpr int MARKET_CLOSED = 0;
    static constexpr int MARKET_OPEN = 1;

    explicit OpenCloseCountDown(int state = HIDDEN, int time = 0);

    /// Every change flashes, and fades the badge in or out.
    int state() const { return m_state; }
    void setState(int state);
    /// Seconds; ignored while the badge is hidden.
    int time() const { return m_time; }
    void setTime(int seconds);
    /// Only decides whether the badge counts as shown.
    void show(bool shown) { m_shown = shown; }

    double glow() const { return m_glow; }
    void setGlow(double glow);

private:
    void showClock();

    Ref<TextField> m_header;
    Ref<Sprite> m_indicatorHolder;
    Ref<TextField> m_clock;
    int m_state = HIDDEN;
    int m_time = 0;
    bool m_shown = false;
    double m_glow = 0;
};

} // namespace vq
