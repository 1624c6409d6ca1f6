#pragma once

#include "runtime/display/Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vq {

class BitmapData;
class DisplayObject;
class Drawing;

enum class LineCaps { Round, Square, None };

struct GradientStop {
    uint32_t color = 0;
    double alpha = 1;
    double position = 0; ///< 0 to 1 along the gradient.
};

/// The pen of a Shape or Sprite. Calls chain: `graphics().beginFill(0xFF0000).drawRect(0, 0, 20, 10).endFill();`
/// Figures that overlap within one fill cut holes in each other. A fill is hit even at alpha 0.
/// A figure with a measure that is not a finite number is skipped.
class Graphics {
public:
    explicit Graphics(DisplayObject& owner);
    ~Graphics();

    /// Erases the drawing, and forgets the fill and the line style.
    Graphics& clear();

    Graphics& beginFill(uint32_t color, double alpha = 1);
    Graphics& beginLinearGradientFill(Point from, Point to, const std::vector<GradientStop>& stops);
    Graphics& beginRadialGradientFill(Point center, double radius, const std::vector<GradientStop>& stops);
    /// Tiles the picture as it is now, from the origin, through `placement`.
    Graphics& beginBitmapFill(const BitmapData& tile, const Matrix& placement = {});
    Graphics& endFill();

    /// Thickness 0 is a hairline: one screen pixel at any scale.
    Graphics& lineStyle(double thickness, uint32_t color = 0, double alpha = 1, LineCaps caps = LineCaps::Round);
    Graphics& noLine();

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    /// A quadratic curve.
    Graphics& curveTo(double controlX, double controlY, double x, double y);

    Graphics& drawRect(double x, double y, double width, double height);
    /// The corners are given by their ellipse's diameters, twice the radius.
    Graphics& drawRoundRect(double x, double y, double width, double height, double cornerDiameter);
    Graphics& drawRoundRect(double x, double y, double width, double height, double cornerWidth, double cornerHeight);
    Graphics& drawCircle(double centerX, double centerY, double radius);
    Graphics& drawEllipse(double x, double y, double width, double height);
    Graphics& drawPolygon(const std::vector<Point>& corners);
    /// Angles are degrees, clockwise from 3 o'clock (12 o'clock is -90). A star's first point lies at `startAngle`.
    Graphics& drawStar(Point center, int points, double innerRadius, double outerRadius, double startAngle = 0);
    Graphics& drawWedge(Point center, double radius, double startAngle, double arc);

    /// What has been drawn; for the runtime.
    const Drawing& drawing() const { return *m_drawing; }

private:
    Graphics& changed();

    DisplayObject& m_owner;
    std::unique_ptr<Drawing> m_drawing;
};

} // namespace vq
