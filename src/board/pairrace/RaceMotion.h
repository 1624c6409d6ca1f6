#pragma once

#include "runtime/display/DisplayObject.h"

// The movements that the parts of the race screen share.
namespace vq {

/// Ends whatever moves the view, and stands it at its place in full size. A pulse or a flight that began in the middle
/// of another would take a passing place for home.
void putToRest(DisplayObject& view, Point place);

/// The entry of a panel's bar, from above.
void dropIn(DisplayObject& bar, const Task& arrived = {});
/// The entry of a panel's small widget, from below.
void riseIn(DisplayObject& widget, Point place);

} // namespace vq
