#pragma once

#include "ui/animation/Blinker.h"
#include "ui/views/BaseView.h"

#include <optional>
#include <string>
#include <vector>

namespace vq {

class BitmapData;
class MovieClip;
class TextField;

/// The now meter: a change in percent as one bar up or down from a middle line, with an arrow for the last move.
class EQ : public BaseView {
public:
    explicit EQ(double width);

    /// A change of `maxValue` fills the bar.
    void update(double val, double maxValue);
    void updatePriceLabel(const std::vector<std::string>& forms);
    /// Draws a grid of this pitch.
    void setMaxValue(double step);
    void clear();

private:
    /// The look of one sign. Its fader holds the bar and the value while it is current, and pulses them.
    struct Side {
        Ref<BitmapData> pattern;
        Ref<MovieClip> fader;
    };

    void drawBar(double value);
    void useFader(const Ref<MovieClip>& fader);
    void writeValue(double value);
    void showArrow(const char* symbol);
    void removeArrow();

    Side m_gain;
    Side m_loss;
    Ref<Shape> m_grid;
    Ref<Sprite> m_graphContainer;
    Ref<Shape> m_overlay;
    Ref<Shape> m_graphA;
    Ref<TextField> m_valueTF;
    Ref<TextField> m_priceTextField;
    Ref<MovieClip> m_currendFader;
    Ref<DisplayObject> m_currentArrow;
    std::optional<Blinker> m_arrowBlinker;
    double m_maxValue = NOT_A_NUMBER;
    double m_lastValue = NOT_A_NUMBER;
};

} // namespace vq
