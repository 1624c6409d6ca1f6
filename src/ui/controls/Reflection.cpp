/*
 * Takes a snapshot of the source, flips it and masks it with a vertical gradient. redraw builds
 * both children anew each time: once at construction, then on every frame while updatable, or else
 * on each change of opacity or spread.
 */
#include "ui/controls/Reflection.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

namespace vq {

namespace {

constexpr double FULL_SPREAD = 255;

} // namespace

Reflection::Reflection(Ref<DisplayObject> source, const ReflectionStyle& style)
    : m_source(source), m_style(style), m_captureSize{source->width(), source->height() + style.heightOffset} {
    setUpdatable(style.updatable);
    redraw();
}

void Reflection::setOpacity(double opacity) {
    m_style.opacity = opacity;
    if (!updatable())
        redraw();
}

void Reflection::setGradientSpread(double spread) {
    m_style.gradientSpread = spread;
    if (!updatable())
        redraw();
}

void Reflection::setUpdatable(bool updatable) {
    m_style.updatable = updatable;
    if (updatable)
        addEventListener(Event::ENTER_FRAME, {this, &Reflection::redraw});
    else
        removeEventListener(Event::ENTER_FRAME, {this, &Reflection::redraw});
}

void Reflection::redraw() {
    removeChildren();
    setAlpha(m_style.opacity);
    // The source is held weakly; once it is gone, the reflection stays empty.
    if (!m_source)
        return;
    const Matrix ownScale = Matrix::scaling(m_source->scaleX(), m_source->scaleY());
    const auto mirror =
        make<Bitmap>(BitmapData::snapshot(*m_source, m_captureSize.width, m_captureSize.height, ownScale));
    mirror->setName("rBitmap");
    mirror->setScaleY(-m_style.scaleY);
    // The negative scale turns an image 80 high upwards, over -80 to 0, and this brings it back to
    // 0 to 80.
    mirror->setY(mirror->height());

    const auto fade = make<Shape>();
    fade->setName("rMask");
    // A spread of 127.5 puts the clear end of the gradient at half the height.
    fade->graphics()
        .beginLinearGradientFill({}, {0, mirror->height()}, {{0, 1, 0}, {0, 0, m_style.gradientSpread / FULL_SPREAD}})
        .drawRect(0, 0, mirror->width(), mirror->height())
        .endFill();

    addChild(fade)->setCacheAsBitmap(true);
    addChild(mirror)->setCacheAsBitmap(true);
    mirror->setMask(fade);
}

} // namespace vq
