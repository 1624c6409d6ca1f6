#pragma once

#include "runtime/display/DisplayObject.h"

namespace vq {

// How a panel goes from one card to the next. Both move still copies: the caller hides the new card, and shows it
// when `done` runs, which must have an owner.

/// Turns the old card away and the new one in, in 0.6 seconds.
void flipCards(const Ref<DisplayObject>& oldCard, const Ref<DisplayObject>& newCard, const Task& done);

/// Takes 0.6 seconds too, except on the device, where `done` runs inside the call.
void fadeCardIn(const Ref<DisplayObject>& card, const Task& done);

} // namespace vq
