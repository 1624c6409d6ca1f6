#pragma once

#include "runtime/art/SvgDrawing.h"
#include "runtime/art/SvgFile.h"
#include "runtime/display/DisplayObject.h"

#include <exception>
#include <memory>

namespace vq {

/// A run of SVG elements that never change. It is drawn up when first needed, or ahead of that on a worker once a view
/// of it is made, so that the frame that first shows it finds the drawing ready. Internal to the runtime.
class Still {
public:
    /// The file must outlive it. Nothing shows outside `cut`.
    Still(const SvgFile& file, SvgElement content, std::optional<Rect> cut);
    Still(const Still&) = delete;
    ~Still();

    /// Hands the drawing up to a worker, unless it is under way or done.
    void prepare() const;

    Rect bounds() const;
    bool contains(Point point) const;
    /// Whether it ends in a straight edge, as pieces do that are laid side by side.
    bool hasStraightSide() const;
    uint64_t key() const { return m_key; }
    const SvgDrawing& drawing() const;
    /// The drawing, for a worker that may outlive this.
    std::shared_ptr<const SvgDrawing> sharedDrawing() const;

private:
    struct Draft;

    std::optional<Rect> m_cut;
    uint64_t m_key;
    /// Shared with a worker until the drawing is taken.
    mutable std::shared_ptr<Draft> m_draft;
    mutable bool m_isPrepared = false;
    mutable std::shared_ptr<const SvgDrawing> m_drawing;
    mutable std::exception_ptr m_fault;
    mutable std::optional<bool> m_hasStraightSide;
};

/// Shows a Still. All views of one share their kept pictures.
class StillView : public DisplayObject {
public:
    explicit StillView(const Still& still) : m_still(still) { still.prepare(); }

protected:
    Rect contentBounds() const override { return m_still.bounds(); }
    bool hitsContent(Point local) const override { return m_still.contains(local); }
    uint64_t contentKey() const override { return m_still.key(); }
    bool snapsToPixels() const override { return m_still.hasStraightSide(); }
    bool contentIsClear() const override { return m_still.drawing().isClear(); }
    bool paintsOnAnyThread() const override { return true; }
    void paintContent(QPainter& painter) const override { m_still.drawing().paint(painter); }
    void paintSilhouette(QPainter& painter) const override { m_still.drawing().paintSilhouette(painter); }
    std::function<void(QPainter&)> detachedPainter() const override {
        return [drawing = m_still.sharedDrawing()](QPainter& painter) { drawing->paint(painter); };
    }

private:
    const Still& m_still;
};

} // namespace vq
