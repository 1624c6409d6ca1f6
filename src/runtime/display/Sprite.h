#pragma once

#include "runtime/display/Graphics.h"
#include "runtime/display/InteractiveObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace vq {

/// The container of the display list: it holds its children, lowest first, above a drawing of its own.
/// A null child, an index out of range or a view that is not a child throws an Error.
class Sprite : public InteractiveObject {
public:
    Sprite();
    ~Sprite() override;

    /// Puts the child on top, taking it from its old parent, and returns it: `m_label = addChild(make<TextField>());`
    template <class T>
    Ref<T> addChild(Ref<T> child) {
        appendChild(child);
        return child;
    }
    template <class T>
    Ref<T> addChild(T* child) {
        return addChild(Ref<T>(child));
    }

    /// What addChild() does; override this one. It calls none of the other virtual operations.
    virtual void appendChild(Ref<DisplayObject> child);
    virtual void addChildAt(Ref<DisplayObject> child, int index);
    virtual void removeChild(DisplayObject* child);
    virtual Ref<DisplayObject> removeChildAt(int index);
    virtual int numChildren() const;
    virtual DisplayObject* getChildAt(int index) const;
    virtual int getChildIndex(const DisplayObject* child) const;
    virtual void setChildIndex(DisplayObject* child, int index);

    /// These two go by numChildren() and the index operations. children() is a copy, safe to walk while changing them.
    void removeChildren();
    std::vector<Ref<DisplayObject>> children() const;
    /// Every real child, also those that a subclass hides from the index operations. Do not change them while walking.
    const std::vector<Ref<DisplayObject>>& allChildren() const { return m_children; }

    /// True for the container itself and everything below it; false for null.
    bool contains(const DisplayObject* view) const;

    /// The lowest child of that name, or null.
    virtual DisplayObject* getChildByName(std::string_view name) const;
    /// A child that must be there, by name or by a dotted path: `art->child<TextField>("header.titleTF")->setText(…)`.
    template <class T = DisplayObject>
    Ref<T> child(std::string_view path) const {
        Ref<T> found = findChild<T>(path);
        if (!found)
            throwMissingChild(path);
        return found;
    }
    /// The same, but null when it is missing or of another type.
    template <class T = DisplayObject>
    Ref<T> findChild(std::string_view path) const {
        return Ref<T>(dynamic_cast<T*>(followPath(path)));
    }

    Graphics& graphics();

    /// When false a hit on any child counts as a hit on the container.
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    /// Turns mouseEnabled and mouseChildren off.
    void ignorePointer();

    /// A view, which may be hidden, whose shape is hit in place of the container's own.
    /// Without a parent it stands in the container's coordinates.
    DisplayObject* hitArea() const { return m_hitArea.get(); }
    void setHitArea(Ref<DisplayObject> area) { m_hitArea = std::move(area); }

    /// The vanishing point, in own coordinates, for everything below that uses rotationY or z.
    /// Without one, a view is seen from straight ahead.
    const std::optional<Point>& perspectiveCenter() const { return m_perspectiveCenter; }
    void setPerspectiveCenter(std::optional<Point> center);

    /// Retires the whole subtree.
    void retire() override;

    const Sprite* asSprite() const final { return this; }

protected:
    Rect contentBounds() const override;
    Rect paintedBounds() const override;
    bool hitsContent(Point local) const override;
    uint64_t contentKey() const override;
    void paintContent(QPainter& painter) const override;
    void paintSilhouette(QPainter& painter) const override;
    bool contentIsRectangle() const override;
    std::optional<uint32_t> contentColor() const override;
    bool contentIsClear() const override;
    bool paintsOnAnyThread() const override { return true; }

private:
    friend class Stage;

    void insertChild(Ref<DisplayObject> child, size_t index);
    void moveChild(size_t from, size_t to);
    void unlinkChild(DisplayObject& child);
    size_t indexOf(const DisplayObject* child) const;
    DisplayObject* followPath(std::string_view path) const;
    [[noreturn]] void throwMissingChild(std::string_view path) const;
    static void announceArrival(DisplayObject& view);
    static void announceDeparture(DisplayObject& view);

    std::vector<Ref<DisplayObject>> m_children;
    std::unique_ptr<Graphics> m_graphics;
    Ref<DisplayObject> m_hitArea;
    std::optional<Point> m_perspectiveCenter;
    bool m_mouseChildren = true;
};

} // namespace vq
