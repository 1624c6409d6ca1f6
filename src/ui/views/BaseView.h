#pragma once

#include "runtime/base/Numbers.h"
#include "runtime/display/Sprite.h"

namespace vq {

class Shape;

/// The base of almost every view. Its width and height are a stored size for layout, whatever it draws, and writing
/// them scales nothing. It can have a background, which the child indexes skip, and can be clipped to its size.
class BaseView : public Sprite {
public:
    /// A missing size is 0.
    explicit BaseView(double width = NOT_A_NUMBER, double height = NOT_A_NUMBER);

    double width() const override { return m_size.width; }
    double height() const override { return m_size.height; }
    void setWidth(double width) override;
    void setHeight(double height) override;
    double actualWidth() const { return m_size.width; }
    double actualHeight() const { return m_size.height; }
    /// The drawn bounds, in the parent's units.
    double realWidth() const { return bounds().width; }
    double realHeight() const { return bounds().height; }

    /// Asks for one draw() on the next frame. A view with a frame listener of its own has to call draw() itself.
    void needsDrawing();
    /// Redraws the background and the mask. Overrides call it.
    virtual void draw();

    /// NOT_A_NUMBER removes the background. The border lies inside the stored size.
    void setBackgroundColor(double color, double alpha = 1, uint32_t strokeColor = 0, double strokeDepth = 0);
    /// Erases the background until the next draw.
    void clearBackground();
    /// The diameter of the corner circles, in spite of its name.
    double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    /// The mask becomes, and stays, one of the children.
    void setMaskToBounds(bool masked);

    /// Sets the stored size to reach the children's right and bottom edges.
    virtual void stretchToSubView();

    void addChildAt(Ref<DisplayObject> child, int index) override;
    Ref<DisplayObject> removeChildAt(int index) override;
    int numChildren() const override;
    DisplayObject* getChildAt(int index) const override;
    int getChildIndex(const DisplayObject* child) const override;
    void setChildIndex(DisplayObject* child, int index) override;

protected:
    void stretchTo(const std::vector<Ref<DisplayObject>>& views);

private:
    void drawOnFrame();
    void drawBackground();
    void drawMask();
    void drawOutline(Graphics& pen, double inset) const;

    Size m_size;
    Ref<Shape> m_backgroundLayer;
    Ref<Shape> m_maskShape;
    double m_backgroundColor = NOT_A_NUMBER;
    double m_backgroundAlpha = 1;
    double m_cornerRadius = NOT_A_NUMBER;
    uint32_t m_borderColor = 0;
    double m_borderDepth = 0;
};

} // namespace vq
