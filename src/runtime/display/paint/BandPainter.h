#pragma once

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace vq {

/// Qt hands the fills of anything higher than this to its thread pool.
inline constexpr int MOST_ROWS_FILLED_AT_ONCE = 24;

/// Lets `paint` draw on the painter's image in bands, each on a thread and with a painter of its own, which has the
/// given one's transform and hints. `paint` must keep to the rules of Parallel.h.
void paintInBands(const QPainter& onImage, const std::function<void(QPainter&)>& paint);

/// A transform works out its kind when first asked and notes it down, and two threads doing that at once can note
/// down the wrong one: a band of a picture then came out at another scale. This copy knows its kind already, so threads
/// may share it.
QTransform settled(QTransform transform);

/// A path notes things down as it is drawn, so each thread needs its own.
QPainterPath unshared(const QPainterPath& path);

} // namespace vq
