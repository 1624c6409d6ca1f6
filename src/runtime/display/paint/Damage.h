#pragma once

#include "runtime/display/paint/DrawList.h"

#include <QRegion>

namespace vq {

/// Covers every pixel within `bounds` that the two lists paint differently.
QRegion damageBetween(const DrawList& before, const DrawList& after, const QRect& bounds);

} // namespace vq
