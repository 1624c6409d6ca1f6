/*
 * Turns each request into tweens, either on the view itself or on a still copy. Fades, zooms,
 * flights and text swaps change the live view. The two card turns and the blur only read the view:
 * they lay a snapshot over it, animate that, and let it go at the end. Only the text swaps and
 * animateAlpha() clear earlier tweens, so the other calls on a view still in motion start from
 * wherever it is then.
 */
#include "ui/animation/AnimationManager.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/SnapshotContainer.h"
#include "ui/popups/PopupBase.h"

#include <cmath>

namespace vq {

namespace {

using AnimationManager::View;

constexpr double POPUP_FLIGHT_SCALE = 1.5;
constexpr double POPUP_FLIGHT_SECONDS = 1;
constexpr BlurFilter FLIP_BLUR{.blurX = 6, .blurY = 1};

struct Placement {
    Point position;
    double scaleX;
    double scaleY;
};

Placement placementOf(const DisplayObject& view) {
    return {view.position(), view.scaleX(), view.scaleY()};
}

void place(DisplayObject& view, const Placement& placement) {
    view.setPosition(placement.position);
    view.setScaleX(placement.scaleX);
    view.setScaleY(placement.scaleY);
}

// The reference returned belongs to the temporary that the caller passes in, so finish the chain
// in the same statement and don't store it.
Tween& towards(Tween&& motion, const Placement& placement) {
    return motion.to(prop::x, placement.position.x)
        .to(prop::y, placement.position.y)
        .to(prop::scaleX, placement.scaleX)
        .to(prop::scaleY, placement.scaleY);
}

/// Where the view has to stand to keep its centre when it grows by this factor.
Point cornerWhenScaled(const DisplayObject& view, double scale) {
    // A view 200 by 100 at (50, 50) and a factor of 1.5 give an offset of (50, 25), so the corner
    // goes to (0, 25).
    return view.position() - Point{view.width(), view.height()} * ((scale - 1) / 2);
}

/// Tweens the properties to 0, changes the text, and tweens them to 1.
void swapText(TextField& field, std::string text, double time, Markup markup, const std::vector<Property>& properties,
              Ease easeOut, Ease easeIn) {
    const auto tweenAll = [&field, properties, time](double value, Ease ease, const Task& then) {
        Tween motion(field);
        for (const Property& property : properties)
            motion.to(property, value);
        motion.seconds(time).ease(ease).then(then);
    };
    // Runs after swapText() has returned, so it copies everything but the field.
    const auto bringBack = [=, &field] {
        if (markup == Markup::Html)
            field.setHtmlText(text);
        else
            field.setText(text);
        tweenAll(1, easeIn, {});
    };
    // Ends an earlier swap on this field first; otherwise both would drive the same properties,
    // and the older one could still put its text in last.
    removeTweens(field);
    tweenAll(0, easeOut, {&field, bringBack});
}

struct PopupFlight {
    Placement end;
    double endAlpha;
    int startingStep;
    int finishedStep;
};

void flyPopup(DisplayObject* view, const PopupFlight& flight, Capture capture, const Task& completeCB) {
    const auto freeze = [view, capture](bool frozen) {
        if (capture == Capture::Yes)
            callViewMethod(view, &IFreezable::freezeForAnimation, frozen);
    };
    const auto land = [=] {
        freeze(false);
        callViewMethod(view, &IAnimationFollower::animationStep, flight.finishedStep);
        completeCB();
    };
    // Both calls come before the tween, because a flight of 0 seconds lands inside the statement
    // below, and land() has to undo the freeze and report the later step.
    freeze(true);
    callViewMethod(view, &IAnimationFollower::animationStep, flight.startingStep);
    towards(tween(*view), flight.end)
        .to(prop::alpha, flight.endAlpha)
        .seconds(PopupBase::enableAnimations() ? POPUP_FLIGHT_SECONDS : 0)
        .then({view, land});
}

// A view without a parent gets no overlay on show, yet the tween still runs and the callback still
// comes.
void layOver(View view, const Ref<Sprite>& holder) {
    if (view->parent())
        view->parent()->addChild(holder);
}

/// The callback holds the copy, whose tween must reach its end even if nothing shows it.
Task completeAndDestroy(const Ref<SnapshotContainer>& holder, const Task& completeCB) {
    return detached([holder, completeCB] {
        completeCB();
        holder->destroy();
    });
}

} // namespace

void AnimationManager::changeTextScale(const Ref<TextField>& field, std::string text, double time, Markup markup) {
    swapText(*field, std::move(text), time, markup, {prop::alpha, prop::scaleY}, Ease::InElastic, Ease::OutElastic);
}

void AnimationManager::changeTextAlpha(const Ref<TextField>& field, std::string text, double time, Markup markup) {
    swapText(*field, std::move(text), time, markup, {prop::alpha}, Ease::Linear, Ease::Linear);
}

void AnimationManager::animateAlpha(View view, Fade fade, double time, const Task& completeCB) {
    removeTweens(*view);
    tween(*view).to(prop::alpha, fade == Fade::In ? 1 : 0).seconds(time).then(completeCB);
}

void AnimationManager::zoom(View view, double scale, double time, Ease transition, const Task& completeCB,
                            double delay) {
    // The factor applies to the present scale: 0.8 with a factor of 1.5 ends at 1.2. The end is
    // worked out now, not when the delay is over.
    const Placement end{cornerWhenScaled(*view, scale), view->scaleX() * scale, view->scaleY() * scale};
    towards(tween(*view), end).seconds(time).delay(delay).ease(transition).then(completeCB);
}

void AnimationManager::zoomInOut(View view, double scale, double time, const Task& completeCB,
                                 const Task& halfCompleteCB, double delay) {
    // The placement is read before the zoom starts, and going back to those saved numbers, rather
    // than dividing by the scale, leaves no rounding error. The delay counts only before the first
    // half.
    const auto zoomBack = [=, target = view.get(), rest = placementOf(*view)] {
        halfCompleteCB();
        towards(tween(*target), rest).seconds(time / 2).ease(Ease::OutBack).then(completeCB);
    };
    zoom(view, scale, time / 2, Ease::InBack, {view, zoomBack}, delay);
}

void AnimationManager::flyViewFrom(View view, double fromX, double fromY, const Task& completeCB, double time,
                                   double delay, Ease transition) {
    // Read before the view is moved, as it is the target. A call during an earlier flight would
    // take the point reached so far as home.
    const Point home = view->position();
    view->setPosition(toInt(fromX), toInt(fromY));
    tween(*view).to(prop::x, home.x).to(prop::y, home.y).seconds(time).delay(delay).ease(transition).then(completeCB);
}

void AnimationManager::flyViewTo(View view, double toX, double toY, const Task& completeCB, double time, double delay,
                                 Ease transition) {
    tween(*view)
        .to(prop::x, toInt(toX))
        .to(prop::y, toInt(toY))
        .seconds(time)
        .delay(delay)
        .ease(transition)
        .then(completeCB);
}

void AnimationManager::animateViewIn(View view, const Task& completeCB, Capture capture) {
    // Kept before the view is enlarged, because the flight ends here. Alpha isn't kept: it goes
    // from 0 to 1 whatever it was.
    const Placement rest = placementOf(*view);
    place(*view, {rest.position, rest.scaleX * POPUP_FLIGHT_SCALE, rest.scaleY * POPUP_FLIGHT_SCALE});
    view->setPosition(cornerWhenScaled(*view, POPUP_FLIGHT_SCALE));
    view->setAlpha(0);
    flyPopup(view, {rest, 1, ANIMATE_IN_STARTING, ANIMATE_IN_FINISHED}, capture, completeCB);
}

void AnimationManager::animateViewOut(View view, const Task& completeCB, Capture capture) {
    const Placement away{cornerWhenScaled(*view, POPUP_FLIGHT_SCALE), POPUP_FLIGHT_SCALE, POPUP_FLIGHT_SCALE};
    flyPopup(view, {away, 0, ANIMATE_OUT_STARTING, ANIMATE_OUT_FINISHED}, capture, completeCB);
}

void AnimationManager::cardRotateTo2(View view, double fromAngle, double toAngle, double toZ, double time,
                                     Ease transition, MotionBlur blur, const Task& completeCB) {
    const auto holder = make<SnapshotContainer>(*view);
    // Shifting the bitmap left and the holder right by the same amount keeps the picture in place
    // but puts the turning axis in its middle. For a view 101 wide at x 20, the bitmap is at -50
    // in a holder at 70.
    const int halfWidth = toInt(holder->bitmap()->width()) / 2;
    holder->bitmap()->setX(-halfWidth);
    holder->setPosition(view->x() + halfWidth, view->y());
    holder->setRotationY(fromAngle);
    if (blur == MotionBlur::Yes)
        holder->setFilters({FLIP_BLUR});
    layOver(view, holder);
    tween(*holder)
        .to(prop::rotationY, toAngle)
        .to(prop::z, toZ)
        .seconds(time)
        .ease(transition)
        .then(completeAndDestroy(holder, completeCB));
}

void AnimationManager::cardRotateTo(View view, double fromAngle, double toAngle, Ease transition,
                                    const Task& completeCB, double timeFactor) {
    const auto holder = make<Sprite>();
    const auto copy = holder->addChild(make<Bitmap>(BitmapData::snapshot(*view, view->width(), view->height())));
    copy->setPosition(view->x() - view->width() / 2, view->y());
    holder->setX(view->width() / 2);
    holder->setRotationY(fromAngle);
    holder->setFilters({FLIP_BLUR});
    layOver(view, holder);
    // Here the copy is taken off before the callback runs, whereas cardRotateTo2() runs the
    // callback first.
    const Task end = detached([holder, completeCB] {
        holder->removeFromParent();
        completeCB();
    });
    // The time follows the angle: 0 to 90 with the default factor lasts 0.27 seconds. The
    // difference is signed, so with a positive factor toAngle has to be the larger one.
    tween(*holder).to(prop::rotationY, toAngle).seconds((toAngle - fromAngle) * timeFactor).ease(transition).then(end);
}

void AnimationManager::blurToSnapshot(View view, double blurFromAmount, double blurToAmount, double alphaFromAmount,
                                      double alphaToAmount, double time, double delay, Ease transition,
                                      const Task& completeCB) {
    const auto holder = make<SnapshotContainer>(*view);
    holder->setPosition(view->position());
    // The starting look is set before the copy goes on show, since the copy is already there
    // during the delay.
    holder->setBlurAmount(blurFromAmount);
    holder->setAlpha(alphaFromAmount);
    layOver(view, holder);
    tween(*holder)
        .to(property<&SnapshotContainer::blurAmount, &SnapshotContainer::setBlurAmount>, blurToAmount)
        .to(prop::alpha, alphaToAmount)
        .seconds(time)
        .delay(delay)
        .ease(transition)
        .then(completeAndDestroy(holder, completeCB));
}

} // namespace vq
