/*
 * Keeps the placement of a view in the display tree and spreads word of its changes. Setters of
 * place, scale, angle and alpha go through setPlacement(), which rebuilds the matrix, while the
 * others call changedOutside() directly. From there changedInside() climbs to the root, dropping
 * cached bounds and paint memos on the way, and the root hears of it through noteChange() if the
 * change may show. Bounds are measured again only when next asked for. A mask and its view point
 * at each other, so a change in the mask also reaches the view that it cuts.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/base/Error.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/Digest.h"
#include "runtime/display/Stage.h"
#include "runtime/display/input/HitTester.h"

#include <cmath>

namespace vq {

namespace {

/// The scale, of the same sign, at which a view of that unscaled length measures `wanted`.
double scaleFor(double wanted, double unscaled, double scale) {
    // A negative wish counts as 0. Even then the sign survives as -0.0: with 100 unscaled, a scale
    // of -2 set to width 0 and later to 50 ends at -0.5, still mirrored.
    return unscaled > 0 ? std::copysign(std::max(wanted, 0.0) / unscaled, scale) : scale;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // The mask may live on through other references, so its plain back pointer must not be left
    // behind.
    if (m_mask)
        m_mask->m_maskedView = nullptr;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->m_parent)
        root = root->m_parent;
    // A tree off the stage has some other view as its root, for which the cast gives null.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

EventDispatcher* DisplayObject::eventParent() const {
    return m_parent;
}

void DisplayObject::setX(double x) {
    setPlacement(m_position.x, x);
}

void DisplayObject::setY(double y) {
    setPlacement(m_position.y, y);
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double scale) {
    setPlacement(m_scaleX, scale);
}

void DisplayObject::setScaleY(double scale) {
    setPlacement(m_scaleY, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    setPlacement(m_rotation, degrees);
}

void DisplayObject::setRotationY(double degrees) {
    setPlacement(m_rotationY, degrees);
}

void DisplayObject::setZ(double z) {
    setPlacement(m_z, z);
}

void DisplayObject::setAlpha(double alpha) {
    setPlacement(m_alpha, alpha);
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(m_visible, visible) != visible)
        changedOutside();
}

double DisplayObject::width() const {
    return bounds().width;
}

double DisplayObject::height() const {
    return bounds().height;
}

void DisplayObject::setWidth(double width) {
    if (!std::isfinite(width))
        return;
    const Rect unscaled = Matrix::rotation(m_rotation).map(localBounds());
    // remainder() folds the angle into -90..90, so 270 counts as -90. Past 45 degrees the view's
    // own vertical runs mostly across the parent: content of 100 by 20 turned by 90 measures 20 by
    // 100, and a width of 40 gives a scaleY of 40 / 20 = 2.
    const bool liesOnItsSide = std::abs(std::remainder(m_rotation, 180)) > 45;
    double& scale = liesOnItsSide ? m_scaleY : m_scaleX;
    setPlacement(scale, scaleFor(width, unscaled.width, scale));
}

void DisplayObject::setHeight(double height) {
    if (!std::isfinite(height))
        return;
    const Rect unscaled = Matrix::rotation(m_rotation).map(localBounds());
    const bool liesOnItsSide = std::abs(std::remainder(m_rotation, 180)) > 45;
    double& scale = liesOnItsSide ? m_scaleX : m_scaleY;
    setPlacement(scale, scaleFor(height, unscaled.height, scale));
}

// For the same rotation, width and height pick opposite scales, so the second call leaves alone
// what the first one set.
void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Rect DisplayObject::localBounds() const {
    if (!m_localBounds)
        m_localBounds = measureBounds();
    return *m_localBounds;
}

Rect DisplayObject::measureBounds() const {
    Rect all = contentBounds();
    if (const Sprite* sprite = asSprite()) {
        // Children answer from their own caches, so only branches that changed are measured again.
        for (const auto& child : sprite->allChildren())
            all = all.united(child->bounds());
    }
    return all;
}

Rect DisplayObject::bounds() const {
    return m_matrix.map(localBounds());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    Matrix toAncestor;
    for (const DisplayObject* view = this; view; view = view->m_parent) {
        if (view == &space)
            return toAncestor.map(localBounds());
        toAncestor = toAncestor.then(view->m_matrix);
    }
    // No ancestor matched, so toAncestor is now the global matrix. The rectangle is mapped once,
    // through the joined matrix, because taking a box around a box would enlarge it under
    // rotation. A flattened space gives an empty rectangle.
    const auto intoSpace = space.globalMatrix().inverted();
    return intoSpace ? toAncestor.then(*intoSpace).map(localBounds()) : Rect{};
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // A negative determinant means a mirror image. Once rotated, that sign is carried by scaleY
    // alone: a = 0, b = 2, c = 3, d = 0 becomes scaleX 2, scaleY -3 and rotation 90.
    const bool mirrors = matrix.a * matrix.d < matrix.b * matrix.c;
    setPosition(matrix.tx, matrix.ty);
    setScaleX(matrix.isUpright() ? matrix.a : matrix.stretchX());
    setScaleY(matrix.isUpright() ? matrix.d : mirrors ? -matrix.stretchY() : matrix.stretchY());
    setRotation(matrix.isUpright() ? 0 : std::atan2(matrix.b, matrix.a) * 180 / PI);
}

Matrix DisplayObject::globalMatrix() const {
    return m_parent ? m_matrix.then(m_parent->globalMatrix()) : m_matrix;
}

Point DisplayObject::localToGlobal(Point local) const {
    return globalMatrix().map(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    const auto inverse = globalMatrix().inverted();
    // A scale of 0 on the view or an ancestor leaves no inverse, and the answer is then 0, 0.
    return inverse ? inverse->map(global) : Point{};
}

double DisplayObject::pointerX() const {
    return globalToLocal(Stage::current() ? Stage::current()->pointerPosition() : Point{}).x;
}

double DisplayObject::pointerY() const {
    return globalToLocal(Stage::current() ? Stage::current()->pointerPosition() : Point{}).y;
}

bool DisplayObject::hitTestPoint(Point global) const {
    return HitTester(global).covers(*this);
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (mask.get() == m_mask.get())
        return;
    if (mask && (mask.get() == this || (mask->asSprite() && mask->asSprite()->contains(this))))
        throw Error("A view cannot be masked by itself or by its container");
    // A mask serves one view at a time, so its former view lets go of it first.
    if (mask && mask->m_maskedView)
        mask->m_maskedView->setMask(nullptr);

    if (m_mask) {
        // The back pointer is cleared before the notice, or the old mask would pass its change on
        // to this view.
        m_mask->m_maskedView = nullptr;
        m_mask->changedOutside();
    }
    m_mask = std::move(mask);
    if (m_mask) {
        m_mask->m_maskedView = this;
        m_mask->changedOutside();
    }
    changedOutside();
}

void DisplayObject::setFilters(Filters filters) {
    if (filters == m_filters)
        return;
    m_filters = std::move(filters);
    changedOutside();
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (std::exchange(m_blendMode, mode) != mode)
        changedOutside();
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (std::exchange(m_colorTransform, transform) != transform)
        changedOutside();
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (std::exchange(m_cacheAsBitmap, cache) != cache)
        changedOutside();
}

void DisplayObject::setScale9Grid(std::optional<Rect> grid) {
    if (std::exchange(m_scale9Grid, grid) != grid)
        changedOutside();
}

uint64_t DisplayObject::contentKey() const {
    // Each call gives a new number, so a view that keeps this default shares its picture with no
    // other.
    return Digest::unique();
}

void DisplayObject::contentChanged() {
    m_memo.contentKey = 0;
    changedInside();
}

void DisplayObject::setPlacement(double& field, double value) {
    if (!std::isfinite(value) || field == value)
        return;
    field = value;
    placementChanged();
}

void DisplayObject::placementChanged() {
    m_matrix = Matrix::scaling(m_scaleX, m_scaleY);
    if (m_rotation != 0)
        m_matrix = m_matrix.then(Matrix::rotation(m_rotation));
    // The offset is written last so that it is neither scaled nor turned.
    m_matrix.tx = m_position.x;
    m_matrix.ty = m_position.y;
    changedOutside();
}

void DisplayObject::changedOutside() {
    m_memo.listing = 0;
    tellMaskedView();
    // Starting at the parent leaves this view's own visibility and alpha out of the test in
    // changedInside(), so hiding a view or fading it to 0 is still noted.
    if (m_parent)
        m_parent->changedInside();
    else
        noteChange();
}

void DisplayObject::changedInside() {
    bool mayShow = true;
    for (DisplayObject* view = this; view; view = view->m_parent) {
        view->m_localBounds.reset();
        view->m_memo.treeKey = 0;
        view->m_memo.extent.reset();
        view->m_memo.listing = 0;
        view->tellMaskedView();
        // One hidden or fully transparent view on the path keeps the root from being told, yet the
        // caches are cleared all the way up, since bounds count hidden children too.
        mayShow = mayShow && view->m_visible && view->m_alpha > 0;
        if (mayShow && !view->m_parent)
            view->noteChange();
    }
}

void DisplayObject::tellMaskedView() {
    // The flag ends the round trip should a masked view be moved inside its own mask.
    if (!m_maskedView || std::exchange(m_passingChange, true))
        return;
    // The masked view reports along its own path to the root, so a change in a mask at alpha 0 can
    // still be noted.
    m_maskedView->changedOutside();
    m_passingChange = false;
}

} // namespace vq
