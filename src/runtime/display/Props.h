/*
 * Names the animatable values of a view as compile-time constants, each pairing a DisplayObject
 * getter with its setter. Being inline, each constant is one object however many sources include
 * the header.
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/tween/Property.h"

/// The properties of every view that a tween can drive: `tween(*card).to(prop::alpha, 0)`.
namespace vq::prop {

inline constexpr Property x = property<&DisplayObject::x, &DisplayObject::setX>;
inline constexpr Property y = property<&DisplayObject::y, &DisplayObject::setY>;
inline constexpr Property z = property<&DisplayObject::z, &DisplayObject::setZ>;
inline constexpr Property alpha = property<&DisplayObject::alpha, &DisplayObject::setAlpha>;
inline constexpr Property scaleX = property<&DisplayObject::scaleX, &DisplayObject::setScaleX>;
inline constexpr Property scaleY = property<&DisplayObject::scaleY, &DisplayObject::setScaleY>;
inline constexpr Property rotation = property<&DisplayObject::rotation, &DisplayObject::setRotation>;
inline constexpr Property rotationY = property<&DisplayObject::rotationY, &DisplayObject::setRotationY>;
// A pointer to a virtual member dispatches on the view's real class, so for a ScaleBitmap this
// setter resolves to its own setWidth(), which resizes the picture and leaves the scale alone.
inline constexpr Property width = property<&DisplayObject::width, &DisplayObject::setWidth>;
inline constexpr Property height = property<&DisplayObject::height, &DisplayObject::setHeight>;

} // namespace vq::prop
