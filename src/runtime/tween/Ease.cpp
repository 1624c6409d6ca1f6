/*
 * Eases a tween's progress and finds curves by name, with Qt's easing curves doing the maths. Both
 * ways go through one table, built on first use and kept. A curve's place in it is its number in
 * `Ease`, so families and directions must stay in the enum's order.
 */
#include "runtime/tween/Ease.h"

#include <QEasingCurve>
#include <string>
#include <vector>

namespace vq {

namespace {

struct Curve {
    std::string name;
    QEasingCurve shape;
};

/// In the order of `Ease`.
const std::vector<Curve>& curves() {
    static const auto all = [] {
        const std::pair<std::string, QEasingCurve::Type> families[] = {
            {"Quad", QEasingCurve::InQuad},     {"Cubic", QEasingCurve::InCubic},     {"Quart", QEasingCurve::InQuart},
            {"Quint", QEasingCurve::InQuint},   {"Sine", QEasingCurve::InSine},       {"Expo", QEasingCurve::InExpo},
            {"Circ", QEasingCurve::InCirc},     {"Elastic", QEasingCurve::InElastic}, {"Back", QEasingCurve::InBack},
            {"Bounce", QEasingCurve::InBounce},
        };
        std::vector<Curve> list{{"linear", QEasingCurve::Linear}};
        for (const auto& [family, first] : families) {
            // Qt numbers a family's In, Out and InOut curves one after another, so counting up
            // from the first gives all three. OutBack lands at 1 + 8 * 3 + 1 = 26.
            int type = first;
            for (const char* direction : {"easeIn", "easeOut", "easeInOut"})
                list.push_back({direction + family, static_cast<QEasingCurve::Type>(type++)});
        }
        return list;
    }();
    return all;
}

} // namespace

double applyEase(Ease ease, double progress) {
    if (progress >= 1)
        return 1;
    // A NaN progress fails both comparisons and gives 0.
    return progress > 0 ? curves()[static_cast<int>(ease)].shape.valueForProgress(progress) : 0;
}

std::optional<Ease> easeNamed(std::string_view name) {
    if (name == "easeNone")
        return Ease::Linear;
    for (std::size_t index = 0; index < curves().size(); ++index) {
        if (curves()[index].name == name)
            return static_cast<Ease>(index);
    }
    return std::nullopt;
}

} // namespace vq
