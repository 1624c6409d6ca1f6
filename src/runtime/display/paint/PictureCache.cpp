#include "runtime/display/paint/PictureCache.h"

#include "runtime/base/Globals.h"

#include <algorithm>

namespace vq {

namespace {

/// For glyphs and the other frames of clips, which the screen needs again soon.
constexpr size_t LEAST_SPARE_BYTES = 14 << 20;
/// The spare room ends here: a screen this heavy is mostly on its way, such as two popups that take turns.
constexpr size_t MOST_BYTES_WITH_SPARE = 2 * PictureCache::BUDGET_BYTES;
/// What a screen that keeps needing again what was just dropped for it gets besides.
constexpr size_t CRAMPED_EXTRA_BYTES = LEAST_SPARE_BYTES;
/// Trimming goes so far below the budget, so that it is rarely needed.
constexpr size_t SLACK_BYTES = 2 << 20;
constexpr size_t OVERHEAD_BYTES = 512;

size_t costOf(const KeptPicture& picture) {
    return OVERHEAD_BYTES + picture.image.sizeInBytes();
}

size_t budgetBeside(size_t screenBytes, bool isCramped) {
    const size_t most = MOST_BYTES_WITH_SPARE + (isCramped ? CRAMPED_EXTRA_BYTES : 0);
    return std::max({PictureCache::BUDGET_BYTES, screenBytes, std::min(screenBytes + LEAST_SPARE_BYTES, most)});
}

} // namespace

PictureCache::~PictureCache() {
    for (const auto& [key, picture] : m_entries)
        picture->notes.isKept = false;
}

void PictureCache::endFrame() {
    m_lastFrameStart = std::exchange(m_lastFrameEnd, m_clock);
    m_lastFrameBytes = std::exchange(m_usedBytes, 0);
    // A screen that fits again without the extra room no longer needs it.
    if (m_lastFrameBytes + LEAST_SPARE_BYTES <= MOST_BYTES_WITH_SPARE)
        m_isCramped = false;
    std::erase_if(m_droppedForRoom, [this](const auto& dropped) { return dropped.second <= m_lastFrameStart; });
    std::erase_if(m_fleetingKeys, [this](uint64_t key) {
        const auto found = m_entries.find(key);
        if (found != m_entries.end() && found->second->notes.lastUse > m_lastFrameStart)
            return false;
        drop(key);
        return true;
    });
    keepWithinBudget();
}

void PictureCache::keepWithinBudget() {
    dropOldest(budgetBeside(m_lastFrameBytes, m_isCramped),
               [this](uint64_t lastUse) { return lastUse <= m_lastFrameStart || lastUse > m_lastFrameEnd; });
}

void PictureCache::keepFrameWithinBudget() {
    dropOldest(budgetBeside(std::max(m_lastFrameBytes, m_usedBytes), m_isCramped),
               [this](uint64_t lastUse) { return lastUse <= m_lastFrameEnd; });
}

void PictureCache::dropOldest(size_t budget, const std::function<bool(uint64_t lastUse)>& mayDrop) {
    if (m_bytes <= budget)
        return;
    std::vector<std::pair<uint64_t, uint64_t>> keysByAge;
    for (const auto& [key, picture] : m_entries) {
        if (mayDrop(picture->notes.lastUse))
            keysByAge.emplace_back(picture->notes.lastUse, key);
    }
    std::sort(keysByAge.begin(), keysByAge.end());
    for (const auto& [lastUse, key] : keysByAge) {
        if (m_bytes > budget - SLACK_BYTES) {
            drop(key);
            m_droppedForRoom[key] = m_clock;
        }
    }
}

SharedPicture PictureCache::find(uint64_t key) {
    const auto found = m_entries.find(key);
    if (found == m_entries.end())
        return nullptr;
    noteUse(found->second);
    return found->second;
}

bool PictureCache::reuse(const SharedPicture& picture) {
    if (!picture->notes.isKept)
        return false;
    noteUse(picture);
    return true;
}

void PictureCache::noteUse(const SharedPicture& picture) {
    KeptPicture::CacheNotes& notes = picture->notes;
    if (notes.lastUse <= m_lastFrameEnd)
        m_usedBytes += notes.cost;
    notes.lastUse = ++m_clock;
    if (m_log)
        m_log->emplace_back(picture);
}

SharedPicture PictureCache::keep(uint64_t key, Life life, KeptPicture picture) {
    picture.key = key;
    ++m_drawnCount;
    // Drawn again within a frame or two of making room: the screen needs more than the room, and its frames would
    // each draw anew much of what the last one showed, since the oldest pictures are those that it needs next.
    if (m_droppedForRoom.erase(key) > 0)
        m_isCramped = true;
    const size_t cost = costOf(picture);
    m_bytes += cost;
    m_usedBytes += cost;
    if (life == Life::Fleeting)
        m_fleetingKeys.push_back(key);
    SharedPicture kept = std::make_shared<KeptPicture>(std::move(picture));
    kept->notes.cost = cost;
    kept->notes.lastUse = ++m_clock;
    kept->notes.isKept = true;
    SharedPicture& entry = m_entries[key];
    if (entry)
        entry->notes.isKept = false;
    entry = kept;
    if (m_log)
        m_log->emplace_back(kept);
    keepFrameWithinBudget();
    return kept;
}

void PictureCache::drop(uint64_t key) {
    if (const auto entry = m_entries.extract(key)) {
        entry.mapped()->notes.isKept = false;
        m_bytes -= entry.mapped()->notes.cost;
    }
}

PictureCache& pictureCache() {
    return global<PictureCache>();
}

} // namespace vq
