#pragma once

#include <QColor>
#include <QPainterPath>
#include <cstdint>

class QPainter;

namespace vq {

/// Fills a glyph's outline. An upright glyph of ordinary size is rasterised once for each quarter of a pixel that it
/// may start on and then copied, since prices change all the time; `identity` names its outline among all fonts'
/// glyphs.
void paintGlyph(QPainter& painter, const QPainterPath& outline, uint64_t identity, const QTransform& placement,
                QColor color);

} // namespace vq
