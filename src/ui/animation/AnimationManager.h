#pragma once

#include "runtime/tween/Ease.h"
#include "ui/views/ViewHooks.h"

namespace vq {

class TextField;

enum class Fade { Out, In };
enum class Markup { Plain, Html };
/// Whether a view that is IFreezable flies as a still copy.
enum class Capture { No, Yes };
enum class MotionBlur { No, Yes };

/// The animations that screens share. Times and delays are seconds.
namespace AnimationManager {

using View = const Ref<DisplayObject>&;

/// The steps that an IAnimationFollower is told.
inline constexpr int ANIMATE_IN_STARTING = 1;
inline constexpr int ANIMATE_IN_FINISHED = 2;
inline constexpr int ANIMATE_OUT_STARTING = 4;
inline constexpr int ANIMATE_OUT_FINISHED = 8;

/// The old text goes in `time`, and the new one comes in `time`.
void changeTextScale(const Ref<TextField>& field, std::string text, double time = 0.5, Markup markup = Markup::Plain);
void changeTextAlpha(const Ref<TextField>& field, std::string text, double time = 0.5, Markup markup = Markup::Plain);

/// Ends the view's other tweens.
void animateAlpha(View view, Fade fade = Fade::In, double time = 1, const Task& completeCB = {});

/// Multiplies the scale and keeps the centre.
void zoom(View view, double scale, double time, Ease transition, const Task& completeCB = {}, double delay = 0);
/// A pulse that ends exactly where it began.
void zoomInOut(View view, double scale, double time, const Task& completeCB = {}, const Task& halfCompleteCB = {},
               double delay = 0);

/// Puts the view at the point, and flies it back to where it stood.
void flyViewFrom(View view, double fromX = 0, double fromY = 0, const Task& completeCB = {}, double time = 0.8,
                 double delay = 0, Ease transition = Ease::OutBack);
void flyViewTo(View view, double toX = 0, double toY = 0, const Task& completeCB = {}, double time = 0.8,
               double delay = 0, Ease transition = Ease::InBack);

/// The popup fly-in and fly-out: a second, or complete inside the call while PopupBase::enableAnimations() is off.
/// openPopup() and closePopup() of PopupManager.h join them with the popup layer.
void animateViewIn(View view, const Task& completeCB = {}, Capture capture = Capture::No);
void animateViewOut(View view, const Task& completeCB, Capture capture = Capture::No);

/// These three animate a still copy, laid over the view in its parent. The caller hides the view meanwhile.
void cardRotateTo2(View view, double fromAngle, double toAngle, double toZ = 0, double time = 1,
                   Ease transition = Ease::InCubic, MotionBlur blur = MotionBlur::Yes, const Task& completeCB = {});
void cardRotateTo(View view, double fromAngle, double toAngle, Ease transition, const Task& completeCB = {},
                  double timeFactor = 0.003);
void blurToSnapshot(View view, double blurFromAmount, double blurToAmount, double alphaFromAmount, double alphaToAmount,
                    double time = 1, double delay = 0, Ease transition = Ease::InCubic, const Task& completeCB = {});

} // namespace AnimationManager

} // namespace vq
