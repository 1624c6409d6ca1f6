#include "runtime/display/paint/PictureBatch.h"

#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/Parallel.h"

#include <algorithm>

namespace vq {

namespace {

/// A larger picture keeps all cores busy by itself.
constexpr int64_t MOST_PIXELS = 400'000;

} // namespace

bool PictureBatch::offer(const LeafCanvas& canvas, uint64_t contentKey, const Paint& paint) {
    if (canvas.area.height() <= MOST_ROWS_FILLED_AT_ONCE || pixelsIn(canvas.area) > MOST_PIXELS)
        return false;
    const uint64_t key = canvas.keyFor(contentKey);
    if (pictureCache().has(key))
        return false;
    m_orders.try_emplace(key, canvas, paint);
    return true;
}

void PictureBatch::drawAll() {
    std::vector<Order*> largestFirst;
    for (auto& [key, order] : m_orders)
        largestFirst.push_back(&order);
    std::ranges::sort(largestFirst, std::greater(), [](const Order* order) { return pixelsIn(order->canvas.area); });

    const auto draw = [&](int index) {
        Order& order = *largestFirst[index];
        order.picture = order.canvas.draw(order.paint);
    };
    inParallel(static_cast<int>(largestFirst.size()), draw, Caller::Waits);
    for (auto& [key, order] : m_orders)
        pictureCache().keep(key, PictureCache::Life::Lasting, std::move(order.picture));
}

} // namespace vq
