/*
 * Collects drawing orders by key, runs them on several threads, then hands the results to the
 * picture cache from the calling thread, since the jobs themselves must not touch it.
 */
#include "runtime/display/paint/PictureBatch.h"

#include "runtime/display/paint/Parallel.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/QtTypes.h"

#include <algorithm>

namespace vq {

namespace {

constexpr int64_t MOST_PIXELS = 400'000;

} // namespace

bool PictureBatch::offer(uint64_t key, const QRect& area, std::function<KeptPicture()> draw) {
    if (pixelsIn(area) > MOST_PIXELS || pictureCache().has(key))
        return false;
    // A repeated key keeps its first order, yet still counts as taken.
    m_orders.try_emplace(key, pixelsIn(area), std::move(draw));
    ++m_takenCount;
    return true;
}

bool PictureBatch::drawAll(std::optional<std::chrono::steady_clock::time_point> until, bool mayPassUntil) {
    std::vector<Order*> largestFirst;
    for (auto& [key, order] : m_orders)
        largestFirst.push_back(&order);
    // Besides sharing the work out better, this makes index 0, the one picture that may start past
    // `until`, the largest. The pointers hold because the map does not change meanwhile.
    std::ranges::sort(largestFirst, std::greater(), &Order::pixels);

    const auto draw = [&](int index) {
        if ((index > 0 || !mayPassUntil) && until && std::chrono::steady_clock::now() >= *until)
            return;
        Order& order = *largestFirst[index];
        order.picture = order.draw();
        order.isDrawn = true;
    };
    inParallel(static_cast<int>(largestFirst.size()), draw, Caller::Waits);
    bool hasDrawn = false;
    for (auto& [key, order] : m_orders) {
        if (order.isDrawn)
            pictureCache().keep(key, PictureCache::Life::Lasting, std::move(order.picture));
        hasDrawn |= order.isDrawn;
    }
    return hasDrawn;
}

} // namespace vq
