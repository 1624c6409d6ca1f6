#pragma once

#include "board/panel/PanelData.h"
#include "runtime/art/MovieClip.h"
#include "runtime/base/Value.h"
#include "runtime/text/TextField.h"
#include "ui/views/BaseView.h"

#include <optional>

namespace vq {

class TradeObjectTimerWidget;

/// The look of a form's text, which stands in a box of fixed size.
struct LabelStyle {
    Rect box;
    double size;
    uint32_t color = 0xFFFFFF;
    double outline = 0;
    Typeface font = font_VAG;
    TextAlign align = TextAlign::Center;
    double letterSpacing = 0;
    double leading = 0;
    uint32_t outlineColor = 0x2B2350;
};

/// The text takes no pointer input.
Ref<TextField> makeFormLabel(const LabelStyle& style, const std::string& text = "");

/// The base of the cards in the lower part of a panel. A form shows one piece of art, reports the player's actions as
/// bubbling events, and keeps nothing that outlives it.
class TradeObjectForm : public BaseView {
public:
    static constexpr double HEIGHT = 277;

    // What the panel tells any form. One that has no use for it lets it pass.

    virtual void setBid(const BidData&) {}
    virtual void updateMaxInvestment(double /*max*/) {}
    /// Lets the buttons that a tap has disarmed work again.
    virtual void rearm();
    /// A form without a timer reads 0. Each write of 1 to 10 seconds ticks.
    virtual int timerSeconds() const;
    virtual void setTimerSeconds(int seconds);
    /// Where the middle of the panel's loader stands while the form's work is on its way, in the form's units. None
    /// leaves it at the panel's usual place.
    virtual std::optional<double> loaderMiddle() const { return std::nullopt; }
    /// While the panel's loader shows.
    virtual void setWaiting(bool /*waiting*/) {}

protected:
    /// The last seconds of a timer glow and tick.
    static constexpr int HURRY_SECONDS = 10;
    static constexpr uint32_t HURRY_COLOR = 0xFF0000;

    explicit TradeObjectForm(std::string_view symbol);

    MovieClip& skin() const { return *m_skin; }
    Ref<TextField> addLabel(const LabelStyle& style, const std::string& text = "");
    /// `back` is one of the backgrounds of `TradeObjectTimerWidget`.
    void addTimer(int back, int duration);
    void onClick(std::string_view buttonName, const Listener& listener);
    /// For the buttons that start work on the server: a tap on any of them disarms them all, so that one tap has one
    /// effect, until the panel rearms the form.
    void onWorkClick(std::string_view buttonName, const Listener& listener);
    /// Adds "tradeObjectIndex" to the record. A form that has left its panel reports nothing.
    void raise(const char* type, const Value& data = Value::record());

private:
    void armWorkButtons(bool armed);

    Ref<MovieClip> m_skin;
    Ref<TradeObjectTimerWidget> m_timerView;
    std::vector<std::string> m_workButtons;
};

} // namespace vq
