#pragma once

#include "runtime/display/paint/LeafCanvas.h"

#include <functional>
#include <map>

namespace vq {

/// Pictures that a walk found missing, to be drawn side by side.
class PictureBatch {
public:
    using Paint = std::function<void(QPainter&)>;

    /// Takes on a picture that is not kept and gains by waiting. `paint` must keep to the rules of Parallel.h.
    bool offer(const LeafCanvas& canvas, uint64_t contentKey, const Paint& paint);
    bool isEmpty() const { return m_orders.empty(); }
    /// Leaves them in the picture cache.
    void drawAll();

private:
    struct Order {
        LeafCanvas canvas;
        Paint paint;
        KeptPicture picture;
    };

    std::map<uint64_t, Order> m_orders;
};

} // namespace vq
