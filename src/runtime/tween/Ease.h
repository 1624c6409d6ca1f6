#pragma once

#include <optional>
#include <string_view>

namespace vq {

/// The standard easing curves. `OutExpo` is the default of a tween.
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Maps a progress from 0 to 1 along the curve; exactly 0 and 1 at the ends.
double applyEase(Ease ease, double progress);

/// The curve called "easeOutBack", "linear", "easeNone" and so on.
std::optional<Ease> easeNamed(std::string_view name);

} // namespace vq
