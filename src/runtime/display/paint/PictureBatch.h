#pragma once

#include "runtime/display/paint/KeptPicture.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace vq {

/// Pictures that a walk found missing, to be drawn side by side.
class PictureBatch {
public:
    /// Takes on a picture that is not kept, unless it is large enough to keep all cores busy by itself. `draw` must
    /// keep to the rules of Parallel.h.
    bool offer(uint64_t key, const QRect& area, std::function<KeptPicture()> draw);
    /// How many offers it has taken, also repeated ones.
    int takenCount() const { return m_takenCount; }
    /// Leaves them in the picture cache. Past `until` it begins no picture, but for the first when `mayPassUntil`, and
    /// those that it leaves out are missing still at the next walk. Tells whether it drew any.
    bool drawAll(std::optional<std::chrono::steady_clock::time_point> until = {}, bool mayPassUntil = true);

private:
    struct Order {
        int64_t pixels = 0;
        std::function<KeptPicture()> draw;
        KeptPicture picture;
        bool isDrawn = false;
    };

    std::map<uint64_t, Order> m_orders;
    int m_takenCount = 0;
};

} // namespace vq
