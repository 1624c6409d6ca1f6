#include "runtime/art/Still.h"

#include "runtime/art/ArtWorkers.h"
#include "runtime/base/Semaphore.h"
#include "runtime/display/Digest.h"

#include <atomic>

namespace vq {

namespace {

/// A finger cannot aim between the strokes of an icon, so art up to this size is hit anywhere in its bounds.
constexpr double LARGEST_ICON = 48;
constexpr double EDGE_INSET = 0.02;

} // namespace

/// The drawing, made by whoever comes to it first: a worker, or the game's thread when it needs the drawing before any
/// worker has begun, so that it never waits behind the queue. Whoever begins owns all but `state` until it releases
/// `done`, and the other side looks at nothing more before it has acquired `done`.
struct Still::Draft {
    enum class State { Waiting, Begun };

    Draft(const SvgFile& file, SvgElement content) : file(file), content(std::move(content)) {}

    bool begin() {
        State expected = State::Waiting;
        return state.compare_exchange_strong(expected, State::Begun);
    }

    void make() {
        try {
            drawing.emplace(file.documentFor(content));
        } catch (...) {
            fault = std::current_exception();
        }
        content = {};
        done.release();
    }

    const SvgFile& file;
    SvgElement content;
    std::optional<SvgDrawing> drawing;
    std::exception_ptr fault;
    std::atomic<State> state = State::Waiting;
    Semaphore done;
};

Still::Still(const SvgFile& file, SvgElement content, std::optional<Rect> cut)
    : m_cut(cut), m_key(Digest::unique()), m_draft(std::make_shared<Draft>(file, std::move(content))) {}

Still::~Still() {
    // A worker that has begun reads the file, which may go with this.
    if (m_draft && !m_draft->begin())
        m_draft->done.acquire();
}

void Still::prepare() const {
    if (!m_draft || m_isPrepared)
        return;
    m_isPrepared = true;
    onArtWorker([draft = m_draft] {
        if (draft->begin())
            draft->make();
    });
}

const SvgDrawing& Still::drawing() const {
    if (m_draft) {
        if (m_draft->begin())
            m_draft->make();
        m_draft->done.acquire();
        if (m_draft->drawing)
            m_drawing = std::make_shared<const SvgDrawing>(std::move(*m_draft->drawing));
        m_fault = m_draft->fault;
        m_draft.reset();
    }
    if (m_fault)
        std::rethrow_exception(m_fault);
    return *m_drawing;
}

std::shared_ptr<const SvgDrawing> Still::sharedDrawing() const {
    drawing();
    return m_drawing;
}

Rect Still::bounds() const {
    const QRectF drawn = drawing().bounds();
    const Rect whole{drawn.x(), drawn.y(), drawn.width(), drawn.height()};
    return m_cut ? whole.intersected(*m_cut) : whole;
}

bool Still::contains(Point point) const {
    const Rect area = bounds();
    const bool isIcon = area.width <= LARGEST_ICON && area.height <= LARGEST_ICON;
    return isIcon || drawing().contains({point.x, point.y});
}

bool Still::hasStraightSide() const {
    if (!m_hasStraightSide) {
        const Rect area = bounds();
        const auto fills = [&](double x) {
            return drawing().contains({x, area.y + area.height * 0.35}) &&
                   drawing().contains({x, area.y + area.height * 0.65});
        };
        m_hasStraightSide = fills(area.left() + EDGE_INSET) || fills(area.right() - EDGE_INSET);
    }
    return *m_hasStraightSide;
}

} // namespace vq
