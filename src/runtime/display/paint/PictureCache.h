#pragma once

#include "runtime/display/paint/KeptPicture.h"

#include <functional>
#include <unordered_map>

namespace vq {

/// Kept pictures in the order of their use, held weakly so that the cache may still let them go.
using PictureLog = std::vector<std::weak_ptr<const KeptPicture>>;

/// The kept pictures, shared by everything that looks the same. Beyond its budget it drops those unused for longest.
class PictureCache {
public:
    /// A screen that needs more than this by itself gets that, and some room besides up to twice this, or a little
    /// more while its frames keep drawing again what was dropped for them.
    static constexpr size_t BUDGET_BYTES = 28 << 20;

    PictureCache() = default;
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    /// Its pictures may live on elsewhere, but are kept no more.
    ~PictureCache();

    enum class Life {
        Lasting,
        Fleeting, ///< One step of a movement: dropped after the first frame that does without it.
    };

    /// The picture of that key, drawn by `draw` (which may ask for others) unless it is kept.
    template <class Draw>
    SharedPicture get(uint64_t key, Life life, const Draw& draw) {
        if (SharedPicture kept = find(key))
            return kept;
        return keep(key, life, draw());
    }

    /// Null when it is not kept.
    SharedPicture find(uint64_t key);
    /// Counts a use of a picture that was found before, as find() would; false when it is no longer kept.
    bool reuse(const SharedPicture& picture);
    /// While a log is set, every use is noted there.
    void setLog(PictureLog* log) { m_log = log; }
    bool has(uint64_t key) const { return m_entries.contains(key); }
    /// For a key that is not kept.
    SharedPicture keep(uint64_t key, Life life, KeptPicture picture);

    void endFrame();
    /// Never drops what the last frame used.
    void keepWithinBudget();

    size_t bytes() const { return m_bytes; }
    /// How many pictures have been drawn so far.
    uint64_t drawnCount() const { return m_drawnCount; }

private:
    /// While a frame is listed, what it has not used so far may go as well, oldest first: on a new screen, the
    /// pictures of the old one make room for those of the new.
    void keepFrameWithinBudget();
    void dropOldest(size_t budget, const std::function<bool(uint64_t lastUse)>& mayDrop);
    void drop(uint64_t key);
    void noteUse(const SharedPicture& picture);

    /// Each picture notes its last use, and its cost once, as every frame counts the pictures that it uses.
    std::unordered_map<uint64_t, SharedPicture> m_entries;
    PictureLog* m_log = nullptr;
    std::vector<uint64_t> m_fleetingKeys;
    /// Pictures dropped to make room during this frame or the last, and when.
    std::unordered_map<uint64_t, uint64_t> m_droppedForRoom;
    bool m_isCramped = false;
    size_t m_bytes = 0;
    /// Of the pictures used since the last frame ended, and by that frame.
    size_t m_usedBytes = 0;
    size_t m_lastFrameBytes = 0;
    uint64_t m_drawnCount = 0;
    /// Counts uses; the two marks bracket those of the last frame.
    uint64_t m_clock = 0;
    uint64_t m_lastFrameStart = 0;
    uint64_t m_lastFrameEnd = 0;
};

PictureCache& pictureCache();

} // namespace vq
