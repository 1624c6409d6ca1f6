#pragma once

#include "runtime/display/DisplayObject.h"
#include "ui/tooltips/TooltipData.h"

namespace vq {

/// Hover tooltips for any view that takes the pointer: shown 500 ms after it rolls over, hidden 100 ms after it leaves.
namespace TooltipHandlersCreator {

/// The record is shared, not copied. A target that has one keeps it. Both ignore a null target.
void registerListenersFor(DisplayObject* target, Ref<TooltipData> data);
void unregisterListenersFor(DisplayObject* target);

} // namespace TooltipHandlersCreator

} // namespace vq
