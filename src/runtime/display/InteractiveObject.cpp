/*
 * Reports whether a view holds the stage's focus, which is false off the stage.
 */
#include "runtime/display/InteractiveObject.h"

#include "runtime/display/Stage.h"

namespace vq {

bool InteractiveObject::hasFocus() const {
    const Stage* root = stage();
    return root && root->focus() == this;
}

} // namespace vq
