#pragma once

#include "runtime/base/EventDispatcher.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"

#include <functional>
#include <string>

class QPainter;

namespace vq {

class BitmapData;
class Sprite;
class Stage;

enum class BlendMode { Normal, Add, Screen };

/// Anything that can stand in the display list. It receives Event::ADDED_TO_STAGE and Event::REMOVED_FROM_STAGE (the
/// latter while stage() still answers). Writing NaN or infinity to a place, scale, angle, size or alpha is ignored.
class DisplayObject : public EventDispatcher {
public:
    ~DisplayObject() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    Sprite* parent() const { return m_parent; }
    /// Null while the view is off the stage.
    Stage* stage() const;
    /// Does nothing without a parent.
    void removeFromParent();

    double x() const { return m_position.x; }
    double y() const { return m_position.y; }
    Point position() const { return m_position; }
    void setX(double x);
    void setY(double y);
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    /// A negative scale mirrors.
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double scale);
    void setScaleY(double scale);
    void setScale(double scale);

    /// Degrees, clockwise; read back as written.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);

    /// Read back as written, and clamped to 0..1 only when painted.
    double alpha() const { return m_alpha; }
    void setAlpha(double alpha);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    /// The size of the drawn bounds in the parent's units. Writing it scales the view; an empty view stays as it is.
    virtual double width() const;
    virtual double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// What the view and all its children (hidden ones too) draw, without filters, in its own coordinates.
    Rect localBounds() const;
    /// The same in the parent's coordinates.
    Rect bounds() const;
    /// The same in the coordinates of any other view, such as the stage.
    Rect boundsIn(const DisplayObject& space) const;

    /// From own to parent coordinates.
    const Matrix& matrix() const { return m_matrix; }
    /// Sets position, scale and rotation; a skew is dropped.
    void setMatrix(const Matrix& matrix);
    /// From own to stage coordinates.
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// Where the pointer last was, in own coordinates.
    double pointerX() const;
    double pointerY() const;

    /// Whether something that the view or a visible child draws (at any alpha) lies under a point of the stage.
    bool hitTestPoint(Point global) const;

    /// Turning about the vertical axis through the origin (degrees) and depth (positive is away), seen from the
    /// nearest container's perspective centre. They change the picture only, not bounds or hits.
    double rotationY() const { return m_rotationY; }
    double z() const { return m_z; }
    void setRotationY(double degrees);
    void setZ(double z);

    /// Shows the view, and lets it be hit, only where the mask draws, even at alpha 0; the mask itself is not shown.
    /// When both are cached as bitmaps the mask works by its alpha. A mask without a parent stands beside the view.
    DisplayObject* mask() const { return m_mask.get(); }
    void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return m_maskedView != nullptr; }

    const Filters& filters() const { return m_filters; }
    void setFilters(Filters filters);

    BlendMode blendMode() const { return m_blendMode; }
    void setBlendMode(BlendMode mode);

    const ColorTransform& colorTransform() const { return m_colorTransform; }
    void setColorTransform(const ColorTransform& transform);

    /// Pictures are kept anyway, so this matters only to masks.
    bool cacheAsBitmap() const { return m_cacheAsBitmap; }
    void setCacheAsBitmap(bool cache);

    /// With a grid, scaling stretches only this centre of the view's picture (children included) and keeps its corners.
    const std::optional<Rect>& scale9Grid() const { return m_scale9Grid; }
    void setScale9Grid(std::optional<Rect> grid);

    /// Cheaper than a dynamic_cast, for walking the tree.
    virtual const Sprite* asSprite() const { return nullptr; }

protected:
    DisplayObject();

    EventDispatcher* eventParent() const override;

    // What a kind of view draws itself, below any children, in its own coordinates. Only the runtime overrides these.

    /// What localBounds() answers: by default the content united with all children. Art may overflow it.
    virtual Rect measureBounds() const;
    virtual Rect contentBounds() const { return {}; }
    /// Everything that paintContent() may touch; it is cut off there. Asked only when painting.
    virtual Rect paintedBounds() const { return contentBounds(); }
    /// Asked only for points inside contentBounds().
    virtual bool hitsContent(Point) const { return true; }
    /// Views with the same key (see Digest) share one kept picture. By default it is new after each contentChanged().
    virtual uint64_t contentKey() const;
    /// The painter is anti-aliased and already transformed to screen pixels. Must not change the display list.
    virtual void paintContent(QPainter&) const {}
    /// The content as a clip mask.
    virtual void paintSilhouette(QPainter& painter) const { paintContent(painter); }
    /// Whether the content is exactly contentBounds(), which makes it a cheap mask.
    virtual bool contentIsRectangle() const { return false; }
    /// Whether paintedBounds() may be stretched to whole pixels, so that pieces laid side by side show no seam.
    virtual bool snapsToPixels() const { return contentIsRectangle(); }
    /// Whether paintContent() would leave nothing to see.
    virtual bool contentIsClear() const { return false; }
    /// Whether painting only reads, so that other threads may do it while the game waits.
    virtual bool paintsOnAnyThread() const { return false; }
    /// Paints the content as paintContent() does, holding all that it reads, so that a worker may draw a large picture
    /// of it while frames go on, whatever becomes of the view meanwhile. Empty for most kinds of view.
    virtual std::function<void(QPainter&)> detachedPainter() const { return {}; }
    /// The colour that fills contentBounds(), as 0xAARRGGBB, if the content is no more than that.
    virtual std::optional<uint32_t> contentColor() const { return std::nullopt; }
    /// The picture that fills contentBounds(), if the content is one.
    virtual const BitmapData* contentPicture() const { return nullptr; }
    /// Call whenever one of the answers above changes.
    void contentChanged();

private:
    friend class Graphics;
    friend class HitTester;
    friend class SceneWalker;
    friend class Sprite;
    friend class Stage;

    /// What the painter remembers of a view between frames.
    struct PaintMemo {
        uint64_t contentKey = 0;
        uint64_t treeKey = 0;
        Rect paintedBounds;
        std::optional<Rect> extent;
        Matrix screenShape;  ///< Scale and rotation on screen when last painted.
        Matrix pictureShape; ///< Scale and rotation of the picture last used.
        double paintedAt = -1e9;
        double reshapedAt = -1e9;
        /// Where the view's items and the pictures that they took are in the list of the last frame, while nothing
        /// in the view has changed since; `listing` is 0 otherwise.
        uint64_t listing = 0;
        uint64_t listedIn = 0; ///< The key of the parent's context.
        uint32_t firstItem = 0;
        uint32_t itemCount = 0;
        uint32_t firstUse = 0;
        uint32_t useCount = 0;
    };

    void placementChanged();
    void setPlacement(double& field, double value);
    /// How the view sits in its parent changed.
    void changedOutside();
    /// The view's own picture changed.
    void changedInside();
    void tellMaskedView();
    virtual void noteChange() {}

    std::string m_name;
    Sprite* m_parent = nullptr;
    Point m_position;
    double m_scaleX = 1;
    double m_scaleY = 1;
    double m_rotation = 0;
    double m_rotationY = 0;
    double m_z = 0;
    double m_alpha = 1;
    Matrix m_matrix;
    bool m_visible = true;
    bool m_cacheAsBitmap = false;
    bool m_announcedOnStage = false;
    bool m_passingChange = false;
    BlendMode m_blendMode = BlendMode::Normal;
    ColorTransform m_colorTransform;
    Filters m_filters;
    std::optional<Rect> m_scale9Grid;
    Ref<DisplayObject> m_mask;
    DisplayObject* m_maskedView = nullptr;
    mutable std::optional<Rect> m_localBounds;
    mutable PaintMemo m_memo;
};

} // namespace vq
