/*
 * Finds where two draw lists differ by comparing the signatures of their items. Items found in
 * both lists in the same order drop out, and the areas of the others make up the damage. A short
 * list of areas is joined exactly, a long one is marked on a grid of tiles first.
 */
#include "runtime/display/paint/Damage.h"

#include <algorithm>
#include <span>

namespace vq {

namespace {

/// More rectangles than this are rounded up to tiles, since an exact union of many is slow to make and to paint.
constexpr size_t MAX_EXACT_RECTS = 24;
constexpr int TILE = 32;

using Items = std::span<const DrawItem>;

// Usually cheap: a single changed item leaves at most one entry in each list, and the search below
// has next to nothing to do.
void dropCommonEnds(Items& before, Items& after) {
    while (!before.empty() && !after.empty() && before.front().signature == after.front().signature) {
        before = before.subspan(1);
        after = after.subspan(1);
    }
    while (!before.empty() && !after.empty() && before.back().signature == after.back().signature) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
}

/// Pairs up items that both lists have in the same order. Only the areas of the rest can differ.
std::vector<QRect> unmatchedAreas(Items before, Items after) {
    dropCommonEnds(before, after);
    std::vector<std::pair<uint64_t, size_t>> oldPlaces;
    for (size_t index = 0; index < before.size(); ++index)
        oldPlaces.emplace_back(before[index].signature, index);
    std::sort(oldPlaces.begin(), oldPlaces.end());

    std::vector<QRect> areas;
    size_t next = 0;
    const auto passOver = [&](size_t end) {
        for (; next < end; ++next)
            areas.push_back(before[next].area);
    };
    for (const DrawItem& item : after) {
        // Finds the first old item with this signature that has not been passed yet. From B, C to
        // C, B, the new C matches and passes over B, whose old area is reported; the new B then
        // finds no match and adds its new area.
        const auto match = std::lower_bound(oldPlaces.begin(), oldPlaces.end(), std::pair(item.signature, next));
        // Without an exact match the search stops at some other signature's entry.
        if (match == oldPlaces.end() || match->first != item.signature) {
            areas.push_back(item.area);
            continue;
        }
        passOver(match->second);
        ++next;
    }
    passOver(before.size());
    return areas;
}

QRegion tilesOver(const std::vector<QRect>& areas, const QRect& bounds) {
    // The grid starts at coordinate 0, not at the corner of the bounds: a right edge of 799 gives
    // 24 + 1 = 25 columns.
    const int columns = bounds.right() / TILE + 1;
    const int rows = bounds.bottom() / TILE + 1;
    std::vector<char> isDamaged(columns * rows);
    for (const QRect& area : areas) {
        for (int row = area.top() / TILE; row <= area.bottom() / TILE; ++row) {
            const auto start = isDamaged.begin() + row * columns;
            // An area from 30 to 70 marks tiles 0 to 2; the added one makes the end exclusive.
            std::fill(start + area.left() / TILE, start + area.right() / TILE + 1, true);
        }
    }

    // Added in reading order, which Qt joins cheaply.
    QRegion region;
    for (int row = 0; row < rows; ++row) {
        const auto start = isDamaged.begin() + row * columns;
        const auto end = start + columns;
        // Neighbouring damaged tiles in a row become a single rectangle.
        for (auto run = std::find(start, end, true); run != end;) {
            const auto runEnd = std::find(run, end, false);
            region += QRect(int(run - start) * TILE, row * TILE, int(runEnd - run) * TILE, TILE);
            run = std::find(runEnd, end, true);
        }
    }
    // The last tiles may stick out beyond the bounds.
    return region & bounds;
}

} // namespace

QRegion damageBetween(const DrawList& before, const DrawList& after, const QRect& bounds) {
    const std::vector<QRect> areas = unmatchedAreas(before, after);
    if (areas.size() > MAX_EXACT_RECTS)
        return tilesOver(areas, bounds);
    QRegion region;
    for (const QRect& area : areas)
        region += area;
    return region;
}

} // namespace vq
