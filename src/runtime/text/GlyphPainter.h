#pragma once

#include <QColor>
#include <QPainterPath>

class QPainter;

namespace vq {

/// Fills a glyph's outline, which must live as long as the process. An upright glyph of ordinary size is rasterised
/// once for each quarter of a pixel that it may start on and then copied, since prices change all the time.
void paintGlyph(QPainter& painter, const QPainterPath& outline, const QTransform& placement, QColor color);

} // namespace vq
