#include "runtime/display/paint/Renderer.h"

#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"
#include "runtime/display/paint/Compositor.h"
#include "runtime/display/paint/Damage.h"
#include "runtime/display/paint/LeafCanvas.h"
#include "runtime/display/paint/PictureCache.h"
#include "runtime/display/paint/SceneWalker.h"

#include <cmath>

namespace vq {

namespace {

constexpr QRgb BLACK = 0;

struct DrawingBudget {
    std::optional<Milliseconds> time;
    /// What has been drawn for the frame of the coming beat. A beat that paints nothing, since nothing on the stage
    /// changed, does not carry its drawing over to the next.
    std::chrono::steady_clock::duration spent{};
    int64_t spentFor = 0;
    std::optional<Milliseconds> lastFrameAt;

    std::chrono::steady_clock::duration spentThisFrame() {
        if (const int64_t frame = comingFrame(); frame != spentFor) {
            spent = {};
            spentFor = frame;
        }
        return spent;
    }

    /// The number of its beat. What runs at a beat itself, such as a timer of one frame, runs before that beat's
    /// frame is painted.
    int64_t comingFrame() const {
        constexpr Milliseconds ROUNDING{1e-6};
        const Milliseconds now = loop().now();
        const Milliseconds next = loop().nextBeat(PAINTS_PER_SECOND);
        const int64_t beat = std::llround(next / PAINT_FRAME);
        const bool isOnBeat = next - now > PAINT_FRAME - ROUNDING;
        return isOnBeat && lastFrameAt != now ? beat - 1 : beat;
    }
};

} // namespace

QRegion Renderer::render(QImage& frame, const DisplayObject& root, const Viewport& viewport) {
    const QRect area = viewport.area & frame.rect();
    const double now = loop().now().count();
    // A frame listed again at once, such as after invalidateAll(), is the same frame.
    if (m_listedAt && *m_listedAt < now)
        m_lastFrame = m_listedAt;
    m_listedAt = now;
    SceneWalker::Motion motion{.now = now,
                               .lastFrame = m_lastFrame,
                               .mustSettle = std::exchange(m_mustSettle, false),
                               .usualShape =
                                   shapeOf(Matrix::scaling(viewport.contentDensity.x, viewport.contentDensity.y))};
    // A frame for a screenshot is drawn whole.
    // What was drawn or copied for this frame before it is painted, such as the copy of a screen being readied, counts:
    // once that has spent the budget, the frame begins no picture, and otherwise only one past the budget, so that
    // every frame gets on and none takes long.
    SceneWalker::Budget budget;
    if (!motion.mustSettle) {
        budget.until = drawingDeadline();
        budget.hasDrawn = isDrawingTimeUp();
    }
    const SceneWalker::Listing before =
        std::exchange(m_shown, SceneWalker::listScene(root, viewport.toPixels, area, motion, m_shown, &budget));
    m_isAtRest = motion.isAtRest;
    m_isComplete = budget.gaps == 0;

    const bool isWhole = std::exchange(m_frameSize, frame.size()) != frame.size();
    const QRegion damage = isWhole ? frame.rect() : damageBetween(before.items, m_shown.items, area);
    composite(frame, {}, {}, damage - area, BLACK);
    composite(frame, {}, m_shown.items, damage & area, viewport.color);
    // The next frame compares signatures and areas with this one, and copies what has not changed. Its pictures are
    // left to the cache, which lets those of a screen that has gone make room for the next.
    m_shown.release();
    pictureCache().endFrame();
    global<DrawingBudget>().spent = {};
    noteFrameTime();
    return damage;
}

std::optional<Milliseconds>& drawingBudget() {
    return global<DrawingBudget>().time;
}

std::optional<std::chrono::steady_clock::time_point> drawingDeadline() {
    DrawingBudget& budget = global<DrawingBudget>();
    if (!budget.time)
        return std::nullopt;
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(*budget.time) -
           budget.spentThisFrame();
}

bool isDrawingTimeUp() {
    DrawingBudget& budget = global<DrawingBudget>();
    return budget.time &&
           budget.spentThisFrame() >= std::chrono::duration_cast<std::chrono::nanoseconds>(*budget.time) &&
           budget.spent > std::chrono::steady_clock::duration{};
}

void noteFrameTime() {
    global<DrawingBudget>().lastFrameAt = loop().now();
}

void noteDrawingTime(std::chrono::steady_clock::duration spent) {
    DrawingBudget& budget = global<DrawingBudget>();
    budget.spentThisFrame();
    budget.spent += spent;
}

} // namespace vq
