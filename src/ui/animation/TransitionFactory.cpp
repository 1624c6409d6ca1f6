/*
 * Turns a transition's name into a new object of the matching class; names are compared by
 * content, and TRANSITION_TYPE_NONE throws like an unknown one.
 */
#include "ui/animation/TransitionFactory.h"

#include "runtime/base/Error.h"
#include "ui/animation/TransitionFadeIn.h"
#include "ui/animation/TransitionZoomIn.h"

namespace vq {

Ref<BaseTransition> TransitionFactory::createTransition(std::string_view className) {
    if (className == TRANSITION_TYPE_ZOOM_IN)
        return make<TransitionZoomIn>();
    if (className == TRANSITION_TYPE_FADE_IN)
        return make<TransitionFadeIn>();
    throw Error("There is no transition " + std::string(className));
}

} // namespace vq
