#pragma once

#include "runtime/display/paint/DrawList.h"
#include "runtime/display/paint/PictureCache.h"

#include <chrono>
#include <optional>

namespace vq {

class PictureBatch;
struct LeafCanvas;

/// Turns a tree of views into a list of kept pictures on whole pixels. A view's "shape" is its scale and rotation on
/// screen: each is rasterised once for its shape, and while that keeps changing, a nearby picture is warped instead.
class SceneWalker {
public:
    /// Lets a walk tell moving views from resting ones.
    struct Motion {
        double now = 0;
        /// When the frame before this one was listed. A view whose shape changed then has not come to rest, however
        /// long ago that was: after a slow frame, what moves may not have taken its next step yet.
        std::optional<double> lastFrame;
        bool mustSettle = false;
        /// The shape of a view that is not scaled within the app.
        Matrix usualShape;
        /// Set by the walk.
        bool isAtRest = true;
    };

    /// Ends the drawing of pictures that are not kept yet: past that moment a walk leaves out what it would have to
    /// draw, and counts it. One picture is drawn whatever the time, so that every frame gets on.
    struct Budget {
        std::optional<std::chrono::steady_clock::time_point> until;
        int gaps = 0;
        /// Whether a picture has been drawn for the frame; after that none is begun past `until`.
        bool hasDrawn = false;
    };

    /// A frame's list, with what the next walk needs to copy the items of a subtree in which nothing has changed.
    struct Listing {
        DrawList items;
        /// The items' pictures once painted, held weakly so that the cache may let them go.
        std::vector<std::weak_ptr<const KeptPicture>> pictures;
        /// Every kept picture that the walk used, in order, so that a copy uses the same as a walk would.
        PictureLog uses;
        uint64_t serial = 0;
        Matrix usualShape;

        /// Lets go of the items' pictures and stencils.
        void release();
    };

    /// Copies from `last` what it can.
    static Listing listScene(const DisplayObject& root, const Matrix& toPixels, const QRect& clip, Motion& motion,
                             const Listing& last, Budget* budget = nullptr);
    /// Draws what listAlone() would need, as far as the budget goes, and tells whether all of it is kept now.
    static bool prepareAlone(const DisplayObject& view, const Matrix& toPixels, const QRect& clip,
                             std::chrono::steady_clock::time_point until);
    /// One view with its filters and mask, but without its place, alpha and visibility, drawn exactly.
    static DrawList listAlone(const DisplayObject& view, const Matrix& toPixels, const QRect& clip);
    /// Only its content and children.
    static DrawList listParts(const DisplayObject& view, const Matrix& toPixels, const QRect& clip);
    /// Equal for views whose content and children look the same.
    static uint64_t treeKey(const DisplayObject& view);

private:
    /// A view's coordinates in pixels. `anchor` is its origin on a whole pixel, rounded from its parent's anchor, so
    /// that the parts of a sliding view keep their distances.
    struct Frame {
        Matrix toPixels;
        QPoint anchor;

        static Frame at(const Matrix& toPixels);
        Frame inner(const Matrix& placement) const;
    };

    enum class Look { Painted, Silhouette };
    /// The content of a group is still: it is the group's picture that moves.
    enum class Pace { MayMove, Still };

    /// What a view hands down to its children.
    struct Context {
        Frame frame;
        QRect clip;
        double alpha = 1;
        std::optional<ColorTransform> color;
        BlendMode blend = BlendMode::Normal;
        std::shared_ptr<const Stencil> stencil;
        std::optional<Point> vanishingPoint;
        Look look = Look::Painted;
        bool isInMask = false;

        void adoptStyle(const DisplayObject& view);
        /// Equal for contexts in which a view lists the same.
        uint64_t key() const;
    };

    /// Something that is drawn with a QPainter.
    struct Leaf {
        Rect bounds;
        uint64_t key = 0;
        bool snapsToPixels = false;
        bool paintsOnAnyThread = false;
        /// Whether it is the view's own content, which a worker may draw with its detached painter.
        bool mayDrawAhead = false;
    };

    /// Where a walk leaves the pictures that it misses; with none, it draws them as it goes.
    struct Batches {
        PictureBatch* leaves = nullptr;
        PictureBatch* groups = nullptr;
    };

    /// What a walk of the scene shares with the walks of its groups and masks.
    struct Recording {
        /// Null when nothing may be copied from it.
        const Listing* last = nullptr;
        Listing* next = nullptr;
        /// Counts what ties a list to this moment or to views outside it, so that it cannot be copied next time.
        int unrepeatable = 0;
    };

    SceneWalker(Motion* motion, Batches batches, Budget* budget, Recording* recording = nullptr)
        : m_motion(motion), m_batches(batches), m_budget(budget), m_recording(recording) {}

    /// Walks once if it can. Otherwise the missing leaves are drawn side by side, and then the missing groups.
    template <class Walk>
    static DrawList list(Motion* motion, Budget* budget, const Walk& walk);
    /// How many pictures have been left to a batch or to a later frame. While this grows, what is being listed is
    /// incomplete.
    int gapCount() const;
    int batchGapCount() const;
    int timeGapCount() const { return m_budget ? m_budget->gaps : 0; }
    /// True, and counted as a gap, once the budget is spent.
    bool isOutOfTime();
    /// True, and counted as a gap, while a worker draws the picture, which the walk leaves out.
    bool drawsAhead(const DisplayObject& view, uint64_t key, const LeafCanvas& canvas);

    /// `parentKey` is the parent context's key, where the walk copies subtrees.
    void addChild(const DisplayObject& view, const Context& parent, uint64_t parentKey = 0);
    void listChild(const DisplayObject& view, const Context& parent);
    /// Copies what the view listed last time, if nothing in it and around it has changed since.
    bool copyListed(const DisplayObject& view, uint64_t parentKey);
    /// Whatever the walk decides by the time, by views outside the one being listed, or by a picture that is not
    /// ready yet, must be noted here, since a copy would keep that decision.
    void noteUnrepeatable();
    void addFlat(const DisplayObject& view, Context& context);
    void addParts(const DisplayObject& view, Context& context, Pace pace);
    void addChildren(const DisplayObject& view, Context& context);
    void addContent(const DisplayObject& view, const Context& context, Pace pace);
    /// These two spare large content a kept picture of its own, and answer false when it needs one.
    bool addFlatColor(const DisplayObject& view, const Context& context);
    bool addOwnPixels(const DisplayObject& view, const Context& context, Pace pace);
    void addSlices(const DisplayObject& view, const Context& context, Pace pace);
    template <class Paint>
    void addLeaf(const DisplayObject& view, const Leaf& leaf, const Context& context, Pace pace, const Paint& paint);

    /// A group is a view that has to become one picture before it is filtered, faded by a mask or turned.
    void addGroup(const DisplayObject& view, const Context& context);
    void addInPerspective(const DisplayObject& view, const Context& context);
    DrawList groupItems(const DisplayObject& view, const Matrix& shape, const QRect& clip, const Context& outer);
    /// Adds an item of a group, which was listed about the origin, by itself.
    void addUngrouped(const DrawItem& item, const Context& group);

    /// `picture` was drawn for `shape`, and is warped if that is not the shape of the context's frame.
    void place(const SharedPicture& picture, const Matrix& shape, const Context& context);
    void addWarped(const SharedPicture& picture, const QTransform& transform, const Context& context);
    void addItem(SharedPicture picture, QPoint origin, const Context& context);

    /// These narrow the context to a mask, and answer false when nothing is left.
    bool applyMask(const DisplayObject& view, const Frame& parentFrame, Context& context);
    bool applyStencil(const DisplayObject& mask, const Frame& frame, Look look, Context& context);

    /// Notes the view's shape, and tells whether that has changed of late.
    bool isMoving(const DisplayObject& view, const Matrix& exact);
    Matrix shapeToDraw(const DisplayObject& view, const Context& context, const Rect& bounds);
    /// Its own stretch is always exact, since warping would pull its corners.
    Matrix slicedShapeToDraw(const DisplayObject& view, Context context, const Rect& bounds);
    /// What the view and its visible children paint, filters aside. Art may overflow the bounds that it reports.
    static Rect extentOf(const DisplayObject& view);
    static const DisplayObject::PaintMemo& contentOf(const DisplayObject& view);

    Motion* m_motion;
    Batches m_batches;
    Budget* m_budget;
    Recording* m_recording;
    /// Only the walk of the whole scene lists into the frame's list, and so copies subtrees.
    bool m_copiesSubtrees = false;
    DrawList m_items;
};

} // namespace vq
