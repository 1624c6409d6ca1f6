#pragma once

#include "runtime/base/Object.h"

#include <string_view>

namespace vq {

class BaseTransition;

/// The kinds of screen transition, by name.
namespace TransitionFactory {

inline constexpr const char* TRANSITION_TYPE_ZOOM_IN = "TransitionZoomIn";
inline constexpr const char* TRANSITION_TYPE_FADE_IN = "TransitionFadeIn";
/// Has no transition behind it: pass Animate::No to the container instead.
inline constexpr const char* TRANSITION_TYPE_NONE = "none";

/// Throws for a name that has no transition.
Ref<BaseTransition> createTransition(std::string_view className);

} // namespace TransitionFactory

} // namespace vq
