/*
 * Turns a tree of views into a flat list of pictures with position, clip, opacity and blend mode.
 * A list takes up to three walks: the first two collect leaf pictures and then filtered groups to
 * draw in batches, and the list of the last walk is the one returned. Within a walk, each child
 * inherits a context, adds its style and mask to it, and goes on as flat content, a filtered group
 * or a projected picture, all ending in addItem(). Memos kept on the views carry keys, extents and
 * motion between frames and let an unchanged subtree be copied from the last listing.
 */
#include "runtime/display/paint/SceneWalker.h"

#include "runtime/base/Globals.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PixelWork.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/paint/BandPainter.h"
#include "runtime/display/paint/DerivedPictures.h"
#include "runtime/display/paint/FilterPainter.h"
#include "runtime/display/paint/Keys.h"
#include "runtime/display/paint/LeafCanvas.h"
#include "runtime/display/paint/NineSlice.h"
#include "runtime/display/paint/PictureBatch.h"

#include <unordered_set>

namespace vq {

namespace {

// Anything fainter rounds to an opacity of 0 in addItem().
constexpr double LEAST_ALPHA = 0.5 / 255;
constexpr double LEAST_SCALE = 1e-4;
constexpr double MOST_SCALE = 1e4;
/// A view whose shape has held for this long has come to rest.
constexpr double MOTION_MILLISECONDS = 120;
/// How far from the eye the screen is, in a view's units, and how near to the eye a view may come as a share of that.
constexpr double FOCAL_LENGTH = 730;
constexpr double NEAREST_DEPTH = 0.1;
/// How far filters may reach beyond a view's extent, in its own units.
constexpr double OVERHANG = 100;
constexpr size_t LEAST_ITEMS_TO_UNGROUP = 3;
constexpr int LARGE_PIXELS = 200'000;
constexpr double FAINT_ALPHA = 0.5;
constexpr size_t USUAL_ITEM_COUNT = 512;
/// A picture this large is drawn on a worker over the next frames, if its view can be painted there, and the screen
/// shows without it meanwhile.
constexpr int64_t LEAST_PIXELS_DRAWN_AHEAD = 1'000'000;
/// A headless run takes such a picture at this frame, by which a worker has long drawn it, so that no frame waits for
/// it; a window takes it as soon as it is done.
constexpr int FRAMES_TO_DRAW_AHEAD = 6;

/// The keys of the pictures that workers are drawing.
struct PicturesAhead {
    // A key stays until the finished picture is handed over, so later frames do not start the same
    // drawing again.
    std::unordered_set<uint64_t> keys;
};

// The limit on the translation keeps it within what nearestPixel() can tell apart. A NaN
// translation fails the comparison.
bool isDrawable(const Matrix& toPixels) {
    const auto [least, most] = std::minmax({toPixels.stretchX(), toPixels.stretchY()});
    return least > LEAST_SCALE && most < MOST_SCALE && std::abs(toPixels.tx) < PIXEL_LIMIT &&
           std::abs(toPixels.ty) < PIXEL_LIMIT;
}

// Whole turns count as flat: 720 degrees leaves a remainder of 0, while 180 does not.
bool isInPerspective(const DisplayObject& view) {
    return view.z() != 0 || (view.rotationY() != 0 && std::fmod(view.rotationY(), 360) != 0);
}

// Only when both are cached does the mask's own alpha count; otherwise applyMask() uses its
// silhouette.
bool hasAlphaMask(const DisplayObject& view) {
    return view.cacheAsBitmap() && view.mask() && view.mask()->cacheAsBitmap();
}

/// The part of its scale that a sliced view takes up by stretching its centre.
Matrix sliceStretch(const DisplayObject& view) {
    return view.scale9Grid() ? Matrix::scaling(std::abs(view.scaleX()), std::abs(view.scaleY())) : Matrix{};
}

// What is left still holds the mirroring: a scaleX of -3 has 3 taken out and leaves -1. A scale of
// 0 cannot be inverted, and `toPixels` then stays as it is.
Matrix withoutSliceStretch(const DisplayObject& view, const Matrix& toPixels) {
    return view.scale9Grid() ? sliceStretch(view).inverted().value_or(Matrix{}).then(toPixels) : toPixels;
}

// Filters get one scale for both axes, the smaller one. The stretch of a sliced view does not
// enlarge them.
double filterScale(const DisplayObject& view, const Matrix& shape) {
    const Matrix unstretched = shapeOf(withoutSliceStretch(view, shape));
    return std::min(unstretched.stretchX(), unstretched.stretchY());
}

/// The pixels that matter of a picture drawn for `shape`, measured from its origin.
QRect surroundings(const Matrix& shape, const Rect& bounds) {
    // However far a view is enlarged, its picture is kept within 8192 pixels each way around its
    // middle.
    constexpr int REACH = 4096;
    const QRect all = pixelsAround(shape.map(bounds.inflated(OVERHANG, OVERHANG)));
    return all & QRect(all.center() - QPoint(REACH, REACH), QSize(2 * REACH, 2 * REACH));
}

/// Never reset: a view may remember a listing of a scene that has gone.
uint64_t nextListingSerial() {
    // The first serial given out is 1, so 0 can stand for no listing.
    static uint64_t serial = 0;
    return ++serial;
}

/// Notes in the cache's log the pictures that a walk uses.
class UseLog {
public:
    // The destructor clears the log instead of bringing back an earlier one, so two of these must
    // not overlap.
    explicit UseLog(PictureLog& log) { pictureCache().setLog(&log); }
    ~UseLog() { pictureCache().setLog(nullptr); }
    UseLog(const UseLog&) = delete;
    UseLog& operator=(const UseLog&) = delete;
};

// What a parent decides about how a child shows, apart from the child's content. A property
// missing here could change without changing treeKey(), and a sliced picture made from the old
// state would be used again.
uint64_t placementKey(const DisplayObject& view) {
    return Digest("placed")
        .add(keyOf(view.matrix()), view.alpha(), view.visible(), view.isMask(), view.rotationY(), view.z())
        .add(view.blendMode(), keyOf(view.colorTransform()), keyOf(view.filters()), hasAlphaMask(view))
        .add(keyOf(view.scale9Grid().value_or(Rect{})))
        .key();
}

} // namespace

// Each walk starts over with an empty list. Pictures that a batch took are missing from that
// walk's list and are found in the cache by the next.
template <class Walk>
DrawList SceneWalker::list(Motion* motion, Budget* budget, const Walk& walk) {
    PictureBatch leaves;
    PictureBatch groups;
    SceneWalker walker(motion, {}, budget);
    for (const Batches batches : {Batches{.leaves = &leaves}, Batches{.groups = &groups}, Batches{}}) {
        // Only the last walk's gaps stay.
        if (budget)
            budget->gaps = 0;
        walker = SceneWalker(motion, batches, budget);
        walk(walker);
        // Nothing was put off, so this list is already final and further walks would only repeat
        // it.
        if (walker.batchGapCount() == 0)
            break;
        // Of all the drawing for a frame, only its first picture may go past the budget.
        PictureBatch& batch = batches.leaves ? leaves : groups;
        if (!budget)
            batch.drawAll();
        else if (batch.drawAll(budget->until, !budget->hasDrawn))
            budget->hasDrawn = true;
    }
    return std::move(walker.m_items);
}

// A batch gap is filled by the next walk; a time gap stays open in this frame. Callers compare the
// sum before and after listing something to learn whether it came out whole.
int SceneWalker::gapCount() const {
    return batchGapCount() + timeGapCount();
}

// No walk has both batches. The last has neither and thus no such gaps.
int SceneWalker::batchGapCount() const {
    const PictureBatch* batch = m_batches.leaves ? m_batches.leaves : m_batches.groups;
    return batch ? batch->takenCount() : 0;
}

// Call this only right before drawing, since it has effects: it marks the frame as having drawn
// and counts a gap when it refuses. The first call is let through even past the deadline, so that
// each frame gets something done; a second one past it returns true.
bool SceneWalker::isOutOfTime() {
    if (!m_budget || !m_budget->until || !std::exchange(m_budget->hasDrawn, true) ||
        std::chrono::steady_clock::now() < *m_budget->until)
        return false;
    ++m_budget->gaps;
    return true;
}

SceneWalker::Listing SceneWalker::listScene(const DisplayObject& root, const Matrix& toPixels, const QRect& clip,
                                            Motion& motion, const Listing& last, Budget* budget) {
    Listing listing{.usualShape = motion.usualShape};
    // The last listing can be copied from only once release() has given it one picture reference
    // for each item.
    const bool mayCopy = !motion.mustSettle && last.serial != 0 && last.usualShape == motion.usualShape &&
                         last.pictures.size() == last.items.size();
    Recording recording{.last = mayCopy ? &last : nullptr, .next = &listing};
    const UseLog log(listing.uses);
    const Context context{.frame = Frame::at(toPixels), .clip = clip};
    const uint64_t contextKey = context.key();
    listing.items = list(&motion, budget, [&](SceneWalker& walker) {
        // Each walk lists anew, and only the last one's list is kept.
        listing.uses.clear();
        // Each walk has its own serial, so that memos left by a discarded walk never match a
        // listing.
        listing.serial = nextListingSerial();
        walker.m_recording = &recording;
        walker.m_copiesSubtrees = true;
        walker.m_items.reserve(USUAL_ITEM_COUNT);
        walker.addChild(root, context, contextKey);
    });
    return listing;
}

// Leaves positions and signatures for the next comparison but no ownership of pictures. `pictures`
// runs parallel to `items`, and copyListed() relies on equal indices.
void SceneWalker::Listing::release() {
    pictures.clear();
    pictures.reserve(items.size());
    for (DrawItem& item : items) {
        pictures.emplace_back(item.picture);
        item.picture = nullptr;
        item.stencil = nullptr;
    }
}

// `toPixels` is already the view's own matrix, so its placement is not applied again. The parent's
// frame is worked back from it, because a mask beside the view is placed there. The view's own
// alpha, colour and visibility are not looked at.
DrawList SceneWalker::listAlone(const DisplayObject& view, const Matrix& toPixels, const QRect& clip) {
    return list(nullptr, nullptr, [&](SceneWalker& walker) {
        Context context{.frame = Frame::at(toPixels), .clip = clip};
        const Frame parentFrame = context.frame.inner(view.matrix().inverted().value_or(Matrix{}));
        if (isDrawable(toPixels) && walker.applyMask(view, parentFrame, context))
            walker.addFlat(view, context);
    });
}

// Walks as listAlone() does but drops the list: what counts is the pictures drawn on the way.
// False means that the deadline left some out.
bool SceneWalker::prepareAlone(const DisplayObject& view, const Matrix& toPixels, const QRect& clip,
                               std::chrono::steady_clock::time_point until) {
    Budget budget{.until = until};
    list(nullptr, &budget, [&](SceneWalker& walker) {
        Context context{.frame = Frame::at(toPixels), .clip = clip};
        const Frame parentFrame = context.frame.inner(view.matrix().inverted().value_or(Matrix{}));
        if (isDrawable(toPixels) && walker.applyMask(view, parentFrame, context))
            walker.addFlat(view, context);
    });
    return budget.gaps == 0;
}

// Goes past addFlat() and addParts(), so the view's own mask, filters and slicing are left out.
// Those of its children still apply.
DrawList SceneWalker::listParts(const DisplayObject& view, const Matrix& toPixels, const QRect& clip) {
    return list(nullptr, nullptr, [&](SceneWalker& walker) {
        Context context{.frame = Frame::at(toPixels), .clip = clip};
        walker.addContent(view, context, Pace::Still);
        walker.addChildren(view, context);
    });
}

// The view's own placement is not part of its key; the parent adds it for each child. Moving a
// view thus changes the keys of those that hold it, not its own.
uint64_t SceneWalker::treeKey(const DisplayObject& view) {
    if (view.m_memo.treeKey != 0)
        return view.m_memo.treeKey;
    Digest digest("tree");
    if (!contentOf(view).paintedBounds.isEmpty())
        digest.add(contentOf(view).contentKey);
    // Set early, in case a mask leads back here.
    view.m_memo.treeKey = digest.key();
    if (const Sprite* sprite = view.asSprite()) {
        for (const auto& child : sprite->allChildren()) {
            digest.add(treeKey(*child), placementKey(*child));
            // A mask may live elsewhere in the tree, where this walk over the children would not
            // meet it.
            if (child->mask())
                digest.add(treeKey(*child->mask()), placementKey(*child->mask()));
        }
    }
    return view.m_memo.treeKey = digest.key();
}

SceneWalker::Frame SceneWalker::Frame::at(const Matrix& toPixels) {
    return {toPixels, nearestPixel(Point{toPixels.tx, toPixels.ty})};
}

// Rounds the step from the parent, not the final place, so that a child keeps its distance while
// the parent slides. With the parent at 10.4 and the child 5.3 further, the anchors are 10 and 15;
// at 10.6 they are 11 and 16. Rounding the sums would give 16 both times.
SceneWalker::Frame SceneWalker::Frame::inner(const Matrix& placement) const {
    const Point step = toPixels.withoutTranslation().map(Point{placement.tx, placement.ty});
    return {placement.then(toPixels), anchor + nearestPixel(step)};
}

void SceneWalker::addChild(const DisplayObject& view, const Context& parent, uint64_t parentKey) {
    if (!view.visible() || view.isMask())
        return;
    if (!m_copiesSubtrees)
        return listChild(view, parent);
    // Tried before the counts below are taken, as a copy that fails halfway may have logged uses
    // already.
    if (copyListed(view, parentKey))
        return;
    const size_t firstItem = m_items.size();
    const size_t firstUse = m_recording->next->uses.size();
    const int unrepeatable = m_recording->unrepeatable;
    const int gaps = gapCount();
    listChild(view, parent);
    auto& memo = view.m_memo;
    // The counters went up if anything below depends on time, on a mask elsewhere or on a picture
    // still missing. A serial of 0 then has the subtree walked again next time.
    const bool isRepeatable = m_recording->unrepeatable == unrepeatable && gapCount() == gaps;
    memo.listing = isRepeatable ? m_recording->next->serial : 0;
    memo.listedIn = parentKey;
    // These ranges point into the listing named by the serial and mean nothing for another.
    memo.firstItem = uint32_t(firstItem);
    memo.itemCount = uint32_t(m_items.size() - firstItem);
    memo.firstUse = uint32_t(firstUse);
    memo.useCount = uint32_t(m_recording->next->uses.size() - firstUse);
}

// Repeats the view's part of the last listing, or returns false with no items added. The parent's
// key has to match as well, because position, clip, alpha and colour are inherited.
bool SceneWalker::copyListed(const DisplayObject& view, uint64_t parentKey) {
    const Listing* last = m_recording->last;
    auto& memo = view.m_memo;
    if (!last || memo.listing != last->serial || memo.listedIn != parentKey)
        return false;
    // Were any of its pictures dropped, the walk draws them again.
    Listing& next = *m_recording->next;
    const size_t firstUse = next.uses.size();
    // All pictures the walk used are checked first, including those that only went into making
    // others and do not appear as items.
    for (size_t use = memo.firstUse; use < memo.firstUse + memo.useCount; ++use) {
        const SharedPicture picture = last->uses[use].lock();
        if (!picture || !pictureCache().reuse(picture))
            return false;
    }
    const size_t firstItem = m_items.size();
    for (size_t index = memo.firstItem; index < memo.firstItem + memo.itemCount; ++index) {
        DrawItem item = last->items[index];
        item.picture = last->pictures[index].lock();
        if (!item.picture) {
            // All or nothing: the items copied so far go, as the walk will list the whole subtree.
            m_items.resize(firstItem);
            return false;
        }
        m_items.push_back(std::move(item));
    }
    // Only this view moves on to the new listing. Those below it keep the old serial, so they are
    // walked as well when this one next has to be.
    memo.listing = next.serial;
    memo.firstItem = uint32_t(firstItem);
    memo.firstUse = uint32_t(firstUse);
    memo.useCount = uint32_t(next.uses.size() - firstUse);
    return true;
}

// A count instead of a flag, so that each view on the way up can tell whether it rose during its
// own part of the walk.
void SceneWalker::noteUnrepeatable() {
    if (m_recording)
        ++m_recording->unrepeatable;
}

void SceneWalker::listChild(const DisplayObject& view, const Context& parent) {
    // A copy, so that one child's style, clip and stencil do not reach its siblings.
    Context context = parent;
    context.frame = parent.frame.inner(view.matrix());
    // A silhouette is about shape alone, so alpha, colour and blend mode are left out.
    if (context.look == Look::Painted)
        context.adoptStyle(view);
    // The mask comes last, since working it out may draw pictures that a faint or tiny view does
    // not need.
    if (context.alpha < LEAST_ALPHA || !isDrawable(context.frame.toPixels) || !applyMask(view, parent.frame, context))
        return;
    if (isInPerspective(view))
        addInPerspective(view, context);
    else
        addFlat(view, context);
}

void SceneWalker::Context::adoptStyle(const DisplayObject& view) {
    ColorTransform own = view.colorTransform();
    // The colour's alpha multiplier moves into the opacity, so that a mere fade needs no
    // recoloured picture. A view at 0.5 with a multiplier of 0.5 gets 0.25 and no colour
    // transform.
    alpha *= limited(view.alpha() * std::exchange(own.alphaMultiplier, 1), 0, 1);
    if (own != ColorTransform{})
        color = color ? own.then(*color) : own;
    // A normal view keeps the mode it inherits; otherwise the innermost one wins.
    if (view.blendMode() != BlendMode::Normal)
        blend = view.blendMode();
}

// Whatever a child takes from its parent has to be in here, or copyListed() would repeat items
// made for another state. The has_value() flags tell a missing value from one of 0.
uint64_t SceneWalker::Context::key() const {
    Digest digest("context");
    digest.add(keyOf(frame.toPixels), frame.anchor.x(), frame.anchor.y());
    digest.add(clip.x(), clip.y(), clip.width(), clip.height(), alpha, blend, stencil ? stencil->key : 0);
    digest.add(color.has_value(), color ? keyOf(*color) : 0);
    digest.add(vanishingPoint.has_value(), vanishingPoint ? vanishingPoint->x : 0,
               vanishingPoint ? vanishingPoint->y : 0);
    return digest.add(look, isInMask).key();
}

void SceneWalker::addFlat(const DisplayObject& view, Context& context) {
    // A silhouette is listed without its filters.
    if (context.look == Look::Painted && !view.filters().empty())
        addGroup(view, context);
    else
        addParts(view, context, Pace::MayMove);
}

void SceneWalker::addParts(const DisplayObject& view, Context& context, Pace pace) {
    // Slicing covers the whole subtree in one picture, so the children are not listed after it.
    // Silhouettes are stretched plainly.
    if (view.scale9Grid() && context.look == Look::Painted) {
        addSlices(view, context, pace);
        return;
    }
    addContent(view, context, pace);
    addChildren(view, context);
}

void SceneWalker::addChildren(const DisplayObject& view, Context& context) {
    const Sprite* sprite = view.asSprite();
    if (!sprite)
        return;
    // Kept in pixels of the current frame, so that it holds for all views below, however they are
    // placed. A nearer sprite's centre replaces it.
    if (sprite->perspectiveCenter())
        context.vanishingPoint = context.frame.toPixels.map(*sprite->perspectiveCenter());
    // Worked out after the vanishing point is set, since that is part of the key.
    const uint64_t contextKey = m_copiesSubtrees ? context.key() : 0;
    for (const auto& child : sprite->allChildren())
        addChild(*child, context, contextKey);
}

// Looks for a kept picture first, then tries a worker, then the batch, and draws in place only
// when none of them takes it. A leaf left to a worker or the batch adds no item in this walk.
template <class Paint>
void SceneWalker::addLeaf(const DisplayObject& view, const Leaf& leaf, const Context& context, Pace pace,
                          const Paint& paint) {
    const Matrix& toPixels = context.frame.toPixels;
    // Anchors are rounded at each level, so a picture may lie some pixels away from where the
    // matrix puts it.
    constexpr double ROUNDING = 8;
    if (leaf.bounds.isEmpty() ||
        !toPixels.map(leaf.bounds).inflated(ROUNDING, ROUNDING).intersects(fromQt(context.clip)))
        return;
    const Matrix exact = shapeOf(toPixels);
    const Matrix shape = pace == Pace::MayMove ? shapeToDraw(view, context, leaf.bounds) : exact;
    const QRect visible =
        shape == exact ? context.clip.translated(-context.frame.anchor) : surroundings(shape, leaf.bounds);
    const LeafCanvas canvas(leaf.bounds, shape, leaf.snapsToPixels, visible);
    const uint64_t key = canvas.keyFor(leaf.key);
    if (const SharedPicture kept = pictureCache().find(key))
        return place(kept, shape, context);
    if (leaf.mayDrawAhead && drawsAhead(view, key, canvas))
        return;
    const bool mayWait = m_batches.leaves && leaf.paintsOnAnyThread && canvas.area.height() > MOST_ROWS_FILLED_AT_ONCE;
    // The work runs after this function has returned, so the canvas and the painter are copied.
    // The painter still refers to the view, which has to stay until list() draws the batch.
    if (mayWait && m_batches.leaves->offer(key, canvas.area, [canvas, paint] { return canvas.draw(paint); }))
        return;
    if (!isOutOfTime())
        place(canvas.picture(leaf.key, paint), shape, context);
}

// True means that the picture is left out of this frame. Without a deadline nothing is left out,
// and the caller draws it at once.
bool SceneWalker::drawsAhead(const DisplayObject& view, uint64_t key, const LeafCanvas& canvas) {
    if (!m_budget || !m_budget->until || pixelsIn(canvas.area) < LEAST_PIXELS_DRAWN_AHEAD)
        return false;
    auto& drawing = global<PicturesAhead>().keys;
    if (!drawing.contains(key)) {
        // One at a time, so that a view whose picture would change before it is done still shows, drawn in a frame.
        auto paint = drawing.empty() ? view.detachedPainter() : nullptr;
        if (!paint)
            return false;
        drawing.insert(key);
        const auto picture = std::make_shared<KeptPicture>();
        inBackground([picture, canvas, paint = std::move(paint)] { *picture = canvas.draw(paint); },
                     detached([picture, key] {
                         global<PicturesAhead>().keys.erase(key);
                         // A frame without a deadline may have drawn it in the meantime, and that
                         // picture stays.
                         if (!pictureCache().has(key))
                             pictureCache().keep(key, PictureCache::Life::Lasting, std::move(*picture));
                     }),
                     FRAMES_TO_DRAW_AHEAD);
    }
    // The gap also keeps the views above from being copied next time, so the walk comes back here
    // to look for the finished picture.
    ++m_budget->gaps;
    return true;
}

void SceneWalker::addContent(const DisplayObject& view, const Context& context, Pace pace) {
    const auto& content = contentOf(view);
    const Look look = context.look;
    if (content.paintedBounds.isEmpty() || (look == Look::Painted && view.contentIsClear()))
        return;
    // Two shortcuts for large content, a plain colour and a bitmap's own pixels, come before the
    // usual drawing.
    if (look == Look::Painted && (addFlatColor(view, context) || addOwnPixels(view, context, pace)))
        return;
    // The look is in the key, so the silhouette and the painted content are kept as separate
    // pictures.
    const Leaf leaf{content.paintedBounds, Digest("c").add(content.contentKey, look).key(), view.snapsToPixels(),
                    view.paintsOnAnyThread(), look == Look::Painted};
    addLeaf(view, leaf, context, pace, [&view, look](QPainter& painter) {
        if (look == Look::Painted)
            view.paintContent(painter);
        else
            view.paintSilhouette(painter);
    });
}

// Only for an upright shape with no colour transform to apply. An area of 500 by 400 is just large
// enough; smaller ones are drawn as ordinary leaves.
bool SceneWalker::addFlatColor(const DisplayObject& view, const Context& context) {
    const std::optional<uint32_t> color = view.contentColor();
    const Matrix shape = shapeOf(context.frame.toPixels);
    if (!color || context.color || !shape.isUpright())
        return false;
    const QRect visible = context.clip.translated(-context.frame.anchor);
    const QRect area = LeafCanvas(contentOf(view).paintedBounds, shape, true, visible).area;
    if (pixelsIn(area) < LARGE_PIXELS)
        return false;
    addItem(flatRectangle(*color, area), context.frame.anchor, context);
    return true;
}

bool SceneWalker::addOwnPixels(const DisplayObject& view, const Context& context, Pace pace) {
    const BitmapData* data = view.contentPicture();
    if (!data || pixelsIn(data->image().rect()) < LARGE_PIXELS)
        return false;
    const QSize size = data->image().size();
    const Matrix shape = shapeOf(context.frame.toPixels);
    // The bitmap covers exactly as many pixels as it has, so its image serves as the picture
    // without being redrawn.
    if (shape.isUpright() && snappedPixels(shape.map(view.contentBounds())) == data->image().rect()) {
        place(ownPixelsOf(*data), shape, context);
        return true;
    }
    if (!m_motion || pace == Pace::Still)
        return false;

    // Most large bitmaps are copies of a screen, about to zoom.
    if (view.m_memo.paintedAt < 0)
        view.m_memo.reshapedAt = m_motion->now;
    // Leads from the image's pixels, not the view's units, to the screen, since the image itself
    // is being warped.
    const Matrix toPixels =
        Matrix::scaling(data->width() / size.width(), data->height() / size.height()).then(context.frame.toPixels);
    // One that has come to rest or is shrunk too far is drawn as an ordinary leaf instead.
    if (!isMoving(view, shape) || std::min(toPixels.stretchX(), toPixels.stretchY()) < MOST_SHRINKING)
        return false;
    m_motion->isAtRest = false;
    addWarped(ownPixelsOf(*data), toQt(toPixels), context);
    return true;
}

void SceneWalker::addSlices(const DisplayObject& view, const Context& context, Pace pace) {
    // The bounds take up the stretch, and the frame below loses it, so both together still end at
    // the same place. With a scaleX of 3, a view 100 wide gets a target 300 wide in a frame a
    // third as large.
    const Rect target = sliceStretch(view).map(view.localBounds());
    const Rect& grid = *view.scale9Grid();
    Context unstretched = context;
    unstretched.frame.toPixels = withoutSliceStretch(view, context.frame.toPixels);
    // Everything below the view goes into this one picture, so the key covers the whole tree as
    // well as the grid and the target.
    const Leaf leaf{target, Digest("sliced").add(treeKey(view), keyOf(grid), keyOf(target)).key(), true};
    addLeaf(view, leaf, unstretched, pace, [&](QPainter& painter) { paintNineSlice(painter, view, grid, target); });
}

// Lists the view's parts in a space of their own, then filters them into one picture that is
// placed like a leaf.
void SceneWalker::addGroup(const DisplayObject& view, const Context& context) {
    const Rect bounds = extentOf(view);
    const Matrix& toPixels = context.frame.toPixels;
    if (!toPixels.map(bounds.inflated(OVERHANG, OVERHANG)).intersects(fromQt(context.clip)))
        return;
    const Matrix exact = shapeOf(toPixels);
    const Matrix shape =
        view.scale9Grid() ? slicedShapeToDraw(view, context, bounds) : shapeToDraw(view, context, bounds);
    // A generous margin lets a view slide in or out without being filtered anew at each step.
    constexpr int SLIDING_ROOM = 1000;
    const QRect nearby = context.clip.translated(-context.frame.anchor) + (QMargins() + SLIDING_ROOM);
    const QRect clip = shape == exact ? surroundings(shape, bounds) & nearby : surroundings(shape, bounds);
    const int gapsBefore = gapCount();
    const DrawList items = groupItems(view, shape, clip, context);
    // A picture made now would be kept with something missing from it. In the walk for leaves, an
    // earlier gap means that another walk follows anyway, so the filtering is left to that one.
    if (gapCount() > gapsBefore || (m_batches.leaves && gapsBefore > 0)) // The next walk has a batch for it.
        return;

    // A panel's shadow is painted apart from what is on the panel, so that a change there does not blur it all again.
    const bool isPlain =
        context.alpha == 1 && context.blend == BlendMode::Normal && !context.color && !hasAlphaMask(view);
    // The items may go into the outer list one by one only if nothing applies to them as a whole:
    // at half alpha, overlapping items would show through each other. They also have to be at the
    // exact shape, as addUngrouped() moves them but cannot warp them.
    if (isPlain && shape == exact && items.size() >= LEAST_ITEMS_TO_UNGROUP && isBackdrop(view.filters())) {
        // Placed first, so that it lies beneath the items.
        place(backdropOf(items, view.filters(), filterScale(view, shape)), shape, context);
        for (const DrawItem& item : items)
            addUngrouped(item, context);
    } else if (const auto picture = flattened(items, view.filters(), filterScale(view, shape), m_batches.groups)) {
        place(picture, shape, context);
    }
}

void SceneWalker::addInPerspective(const DisplayObject& view, const Context& context) {
    const Matrix& toPixels = context.frame.toPixels;
    const Rect bounds = extentOf(view);
    // The picture is drawn unturned, at the scale of each axis. Rotation and skew come in with
    // `toPixels` in the projection.
    const Matrix upright = shapeOf(Matrix::scaling(toPixels.stretchX(), toPixels.stretchY()));
    const Matrix shape = standInShape(upright, upright, bounds);
    const int gapsBefore = gapCount();
    const DrawList items = groupItems(view, shape, surroundings(shape, bounds), context);
    if (gapCount() > gapsBefore)
        return;
    const SharedPicture picture = flattened(items, view.filters(), filterScale(view, shape));
    if (picture->isEmpty())
        return;

    // A pixel of the picture lies `depth + depthStep * x` focal lengths from the eye, and shrinks toward `eye` by that.
    const Matrix turn = Matrix::rotation(view.rotationY());
    // At a z of 730 the depth is 2, which halves the size.
    const double depth = 1 + view.z() / FOCAL_LENGTH;
    const double depthStep = -turn.b * view.scaleX() / (shape.a * FOCAL_LENGTH);
    // The turn narrows the width by its cosine, and dividing by the shape takes out the scale the
    // picture was drawn at.
    const Matrix flat = Matrix::scaling(turn.a / shape.a, 1 / shape.d).then(toPixels);
    const Point eye = context.vanishingPoint.value_or(toPixels.map(Point{0, bounds.center().y}));
    // At depth w a point p of the flat view goes to (p + eye * (w - 1)) / w, so the eye itself
    // stays put. With p at 300, the eye at 100 and w = 2, it lands at 200.
    const QTransform projection(flat.a + eye.x * depthStep, flat.b + eye.y * depthStep, depthStep, flat.c, flat.d, 0,
                                flat.tx + eye.x * (depth - 1), flat.ty + eye.y * (depth - 1), depth);
    // The depth changes evenly across the picture, so it is least at one of the two sides.
    const double nearest =
        depth + std::min(depthStep * picture->bounds().left(), depthStep * picture->bounds().right());
    if (nearest > NEAREST_DEPTH && projection.isInvertible())
        addWarped(picture, projection, context);
}

// The inner walker shares the batches, budget and recording, so gaps and unrepeatable parts inside
// the group count for the views around it.
DrawList SceneWalker::groupItems(const DisplayObject& view, const Matrix& shape, const QRect& clip,
                                 const Context& outer) {
    SceneWalker inner(m_motion, m_batches, m_budget, m_recording);
    // Alpha, colour, blend mode and stencil are not passed on: the caller applies them to the
    // finished group, and they would otherwise count twice.
    Context context{.frame = Frame::at(shape), .clip = clip, .look = outer.look, .isInMask = outer.isInMask};
    if (outer.vanishingPoint) {
        // The vanishing point is in the outer frame's pixels and has to be carried over into the
        // group's.
        const Matrix intoGroup = outer.frame.toPixels.inverted().value_or(Matrix{}).then(shape);
        context.vanishingPoint = intoGroup.map(*outer.vanishingPoint);
    }
    inner.addParts(view, context, Pace::Still);
    return std::move(inner.m_items);
}

// Moves an item from the group's space to the outer one. Its opacity and blend mode can replace
// the group's because addGroup() only does this for a plain group.
void SceneWalker::addUngrouped(const DrawItem& item, const Context& group) {
    const QPoint anchor = group.frame.anchor;
    Context context = group;
    context.clip &= item.area.translated(anchor);
    context.alpha = item.opacity / 255.0;
    context.blend = item.blend;
    // Each stencil of the chain is made anew at its moved position, on top of the one that already
    // applies to the group.
    for (const Stencil* stencil = item.stencil.get(); stencil; stencil = stencil->outer.get())
        context.stencil = Stencil::make(stencil->picture, stencil->position + anchor, context.stencil);
    // addItem() adds the picture's offset, so it is taken off here to end at the item's own
    // position.
    addItem(item.picture, anchor + item.position - nearestPixel(item.picture->offset), context);
}

void SceneWalker::place(const SharedPicture& picture, const Matrix& shape, const Context& context) {
    if (picture->isEmpty())
        return;
    const Frame& frame = context.frame;
    if (shape == shapeOf(frame.toPixels))
        addItem(context.color ? recolored(picture, *context.color) : picture, frame.anchor, context);
    else if (const auto fromPicture = shape.inverted())
        addWarped(picture, toQt(fromPicture->then(frame.toPixels)), context);
}

void SceneWalker::addWarped(const SharedPicture& picture, const QTransform& transform, const Context& context) {
    // The transform already leads to screen pixels, so there is no origin to add.
    addItem(warped(context.color ? recolored(picture, *context.color) : picture, transform, context.clip), {}, context);
}

void SceneWalker::addItem(SharedPicture picture, QPoint origin, const Context& context) {
    const QPoint position = origin + nearestPixel(picture->offset);
    const QRect area = QRect(position, picture->size()) & context.clip;
    if (area.isEmpty())
        return;
    const int opacity = nearestPixel(255 * context.alpha);
    // A stencil that hides nothing within the area is left out, so it neither changes the
    // signature nor stops the item from being copied.
    const auto stencil = context.stencil && !context.stencil->letsAllThrough(area) ? context.stencil : nullptr;
    // A stencil lives only as long as the list.
    if (stencil)
        noteUnrepeatable();
    // The renderer repaints where signatures differ, so whatever changes the item's pixels has to
    // go in. The key is read before the picture is moved into the list.
    Digest signature("i");
    signature.add(picture->key, position.x(), position.y(), area.x(), area.y(), area.width(), area.height());
    signature.add(opacity, context.blend, stencil ? stencil->key : 0);
    m_items.push_back({std::move(picture), position, area, opacity, context.blend, stencil, signature.key()});
}

// Narrows the clip or adds a stencil. False means that nothing of the view can show. While a mask
// itself is being listed, further masks are ignored.
bool SceneWalker::applyMask(const DisplayObject& view, const Frame& parentFrame, Context& context) {
    const DisplayObject* mask = view.mask();
    if (!mask || context.isInMask)
        return true;
    // The mask usually sits beside the view, in the parent's frame. A child of the view goes by
    // the view's frame instead, and one from elsewhere in the tree is reached through both global
    // matrices.
    Frame frame = parentFrame.inner(mask->matrix());
    if (mask->parent() == &view)
        frame = context.frame.inner(mask->matrix());
    else if (mask->parent() && mask->parent() != view.parent()) {
        // A move of the mask's containers goes unnoticed here.
        noteUnrepeatable();
        frame = context.frame.inner(mask->globalMatrix().then(view.globalMatrix().inverted().value_or(Matrix{})));
    }
    if (!isDrawable(frame.toPixels))
        return false;

    const Matrix shape = shapeOf(frame.toPixels);
    const bool hasChildren = mask->asSprite() && !mask->asSprite()->allChildren().empty();
    // An upright rectangle without children can simply cut the clip, which needs no picture.
    if (hasAlphaMask(view) || hasChildren || !shape.isUpright() || !mask->contentIsRectangle())
        return applyStencil(*mask, frame, hasAlphaMask(view) ? Look::Painted : Look::Silhouette, context);
    const Rect box = shape.map(mask->localBounds());
    context.clip &= snappedPixels(box).translated(frame.anchor);
    return !box.isEmpty() && !context.clip.isEmpty();
}

bool SceneWalker::applyStencil(const DisplayObject& mask, const Frame& frame, Look look, Context& context) {
    SceneWalker inner(m_motion, m_batches, m_budget, m_recording);
    Context maskContext{.frame = frame, .clip = context.clip, .look = look, .isInMask = true};
    const int gapsBefore = gapCount();
    const int timeGapsBefore = timeGapCount();
    inner.addFlat(mask, maskContext);
    const DrawList& items = inner.m_items;
    // Showing the view unmasked would be wrong, so it is left out of this frame.
    if (timeGapCount() > timeGapsBefore) // What the mask lets through is not known yet.
        return false;
    // The mask waits in a batch, so this list will be discarded. Going on lets the view's own
    // pictures join the batch too.
    if (gapCount() > gapsBefore)
        return true;
    if (items.empty())
        return false;

    // A single plain item can serve as the stencil without being flattened into another picture.
    const bool isSingle = items.size() == 1 && items.front().isPlain();
    const SharedPicture picture = isSingle ? items.front().picture : flattened(items);
    const QPoint position = isSingle ? items.front().position : nearestPixel(picture->offset);
    context.clip &= QRect(position, picture->size());
    // An opaque picture hides nothing within its rectangle, which the clip already follows.
    if (!picture->isOpaque())
        context.stencil = Stencil::make(picture, position, context.stencil);
    return !context.clip.isEmpty();
}

// More than a question: it records the shape and time of this frame, which the next one compares
// with.
bool SceneWalker::isMoving(const DisplayObject& view, const Matrix& exact) {
    auto& memo = view.m_memo;
    if (exact != memo.screenShape && memo.paintedAt >= 0)
        memo.reshapedAt = m_motion->now;
    // Puts the time of the last change back to its initial value, so that the view is not held to
    // be moving by what came before.
    if (m_motion->mustSettle)
        memo.reshapedAt = DisplayObject::PaintMemo{}.reshapedAt;
    memo.screenShape = exact;
    memo.paintedAt = m_motion->now;
    // Keeps slow frames moving: with frames 200 ms apart, a change at 1000 is past the 120 ms by
    // 1200, but it is no older than the last frame.
    const bool changedLastFrame = m_motion->lastFrame && memo.reshapedAt >= *m_motion->lastFrame;
    const bool isMoving = changedLastFrame || m_motion->now - memo.reshapedAt < MOTION_MILLISECONDS;
    // What moves is listed anew at each frame, until it has come to rest.
    if (isMoving)
        noteUnrepeatable();
    return isMoving;
}

// Returns the exact shape for a view at rest, and otherwise the shape of a picture that can stand
// in for it, so that motion does not mean drawing anew at each frame.
Matrix SceneWalker::shapeToDraw(const DisplayObject& view, const Context& context, const Rect& bounds) {
    const Matrix exact = shapeOf(context.frame.toPixels);
    if (!m_motion)
        return exact;
    auto& memo = view.m_memo;
    // What first shows faint and enlarged is taken to be flying in, by itself or with one of the views holding it, and
    // is drawn at the shape that it comes to when that one rests at the screen's usual shape: the smallest such shape
    // that is sharp enough. The views in between may stretch it otherwise than the screen.
    if (memo.paintedAt < 0 && context.alpha < FAINT_ALPHA) {
        const auto pixelsOf = [](const Matrix& shape) { return shape.stretchX() * shape.stretchY(); };
        const bool isUnstretched = view.scale9Grid() && context.look == Look::Painted;
        std::optional<Matrix> resting;
        Matrix within;
        for (const DisplayObject* holder = &view; holder; holder = holder->parent()) {
            // `within` leads from the view up to this holder, whose own matrix is not in it yet,
            // so the guess is the shape with the holder at rest at the screen's usual shape.
            const Matrix guess = shapeOf(within.then(m_motion->usualShape));
            // standInShape() giving the guess back means that it will do for the exact shape. Of
            // those, the one with the fewest pixels is kept.
            if (pixelsOf(guess) < pixelsOf(resting.value_or(exact)) && standInShape(exact, guess, bounds) == guess)
                resting = guess;
            const bool isOwnStretch = holder == &view && isUnstretched;
            within = within.then(
                (isOwnStretch ? withoutSliceStretch(view, view.matrix()) : holder->matrix()).withoutTranslation());
        }
        if (resting) {
            memo.pictureShape = *resting;
            // A first appearance is not a change of shape to isMoving(), so without this the guess
            // would be dropped for the exact shape.
            memo.reshapedAt = m_motion->now;
        }
    }
    // The last picture's shape is offered again, so one picture lasts for as long as it will do.
    memo.pictureShape = isMoving(view, exact) ? standInShape(exact, memo.pictureShape, bounds) : exact;
    if (memo.pictureShape != exact)
        m_motion->isAtRest = false;
    return memo.pictureShape;
}

Matrix SceneWalker::slicedShapeToDraw(const DisplayObject& view, Context context, const Rect& bounds) {
    const Matrix exact = shapeOf(context.frame.toPixels);
    context.frame.toPixels = withoutSliceStretch(view, context.frame.toPixels);
    const Matrix shape = shapeToDraw(view, context, sliceStretch(view).map(bounds));
    // Callers compare the result with the exact shape by equality, so that very value is returned.
    // Taking the stretch out and putting it back could round differently.
    return shape == shapeOf(context.frame.toPixels) ? exact : shapeOf(sliceStretch(view).then(shape));
}

// In the view's own units and remembered on it. Masks and filters are not considered; callers add
// a margin for the latter.
Rect SceneWalker::extentOf(const DisplayObject& view) {
    if (view.m_memo.extent)
        return *view.m_memo.extent;
    Rect extent = contentOf(view).paintedBounds;
    if (const Sprite* sprite = view.asSprite()) {
        for (const auto& child : sprite->allChildren()) {
            if (child->visible())
                extent = extent.united(child->matrix().map(extentOf(*child)));
        }
    }
    view.m_memo.extent = extent;
    return extent;
}

// A key of 0 marks the content as not looked at yet. Bounds and key are read together, so they
// describe the same state.
const DisplayObject::PaintMemo& SceneWalker::contentOf(const DisplayObject& view) {
    if (view.m_memo.contentKey == 0) {
        view.m_memo.paintedBounds = view.paintedBounds();
        view.m_memo.contentKey = view.contentKey();
    }
    return view.m_memo;
}

} // namespace vq
