#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

/// The queue of full-screen effects, of which only the first shows. Whoever adds an effect removes it.
namespace FXManager {

/// Starts an empty queue on this layer, which is not held. Returns the layer.
Ref<Sprite> setContainer(Ref<Sprite> container, double width, double height);

/// Both ignore null, and return the effect.
Ref<DisplayObject> add(Ref<DisplayObject> fx);
Ref<DisplayObject> remove(Ref<DisplayObject> fx);

/// Whether an effect is on show. Input reaches what lies beneath all the same.
bool blocked();
DisplayObject* getFxAt(int index);
/// Empties the queue. The effect on show stays until it is removed or replaced.
void clear();

} // namespace FXManager

} // namespace vq
