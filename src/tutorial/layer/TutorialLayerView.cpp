/*
 * Stacks the dimming at the back, an invisible sheet that catches clicks, and the widget container
 * on top. The safe zone decides which clicks the sheet lets through, and the focus rectangle
 * matters only for clicks that the sheet has caught. The dimming and the sheet are both fitted to
 * the stage when the layer is added to it and at each resize.
 */
#include "tutorial/layer/TutorialLayerView.h"

#include "core/config/Config.h"
#include "data/model/TutorialModel.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "tutorial/layer/TutorialBG.h"
#include "ui/views/DesignSize.h"

#include <algorithm>

namespace vq {

namespace {

// On the device the screens are stretched upright, and the hole follows them.
constexpr double DEVICE_STRETCH = 1.16;
constexpr double DEVICE_LIFT = 52;

constexpr Property BG_ALPHA = property<&TutorialBG::bgAlpha, &TutorialBG::setBgAlpha>;
constexpr double FADE_SECONDS = 1;
constexpr double FADE_OUT_DELAY = 1;
constexpr double HOLE_SECONDS = 0.8;

// The left and top edges count as outside: for a rectangle at x 10, a click at x 10 misses and one
// at x 11 hits.
bool liesStrictlyInside(Point point, const Rect& rect) {
    return rect.contains(point) && point.x > rect.left() && point.y > rect.top();
}

} // namespace

TutorialLayerView::TutorialLayerView()
    : m_bg(make<TutorialBG>(DESIGN_WIDTH, DESIGN_HEIGHT)),
      m_mouseCaptureLayer(addChild(make<Sprite>())),
      m_container(addChild(make<Sprite>())) {
    setMouseEnabled(false);
    m_container->setMouseEnabled(false);
    // Alpha 0 hides the red fill but leaves it open to clicks, which an invisible sprite would not
    // be.
    m_mouseCaptureLayer->setAlpha(0);
    m_mouseCaptureLayer->addEventListener(PointerEvent::CLICK, {this, &TutorialLayerView::handleCapturedClick});
    if (Config::isMobile()) {
        // A hole asked for at y 105 is drawn at 105 * 1.16 - 52 = 69.8 on the device.
        m_bg->setScaleY(DEVICE_STRETCH);
        m_bg->setY(-DEVICE_LIFT);
    }
    addEventListener(Event::ADDED_TO_STAGE, {this, &TutorialLayerView::handleAddedToStage});
}

TutorialLayerView& TutorialLayerView::current() {
    TutorialModel& model = TutorialModel::instance();
    if (!model.viewLayer())
        model.setViewLayer(make<TutorialLayerView>());
    return *model.viewLayer().as<TutorialLayerView>();
}

void TutorialLayerView::handleAddedToStage() {
    stage()->addEventListener(Event::RESIZE, {this, &TutorialLayerView::coverScreen});
    coverScreen();
}

/// In own units. A screen that is taller than the design reaches below it.
Size TutorialLayerView::screenSize() const {
    if (!stage())
        return {DESIGN_WIDTH, DESIGN_HEIGHT};
    const Matrix toStage = globalMatrix();
    return {stage()->stageWidth() / toStage.stretchX(), stage()->stageHeight() / toStage.stretchY()};
}

void TutorialLayerView::coverScreen() {
    const Size screen = screenSize();
    // On the device y is -52, so the dimming is made 52 longer to reach the bottom edge although
    // it is lifted.
    m_bg->setSize(screen.width, screen.height - m_bg->y());
    drawCaptureLayer();
}

void TutorialLayerView::setMouseSafezone(const std::optional<Rect>& zone) {
    m_mouseSafezone = zone;
    drawCaptureLayer();
}

void TutorialLayerView::drawCaptureLayer() {
    m_mouseCaptureLayer->setVisible(m_mouseSafezone.has_value());
    if (!m_mouseSafezone)
        return;
    const Size screen = screenSize();
    Graphics& pen = m_mouseCaptureLayer->graphics().clear().beginFill(0xFF0000);
    pen.drawRect(0, 0, screen.width, screen.height);
    // The second rectangle in the same fill cuts a gap through which clicks pass. BLOCK_EVERYTHING
    // has width 0, so no gap is cut and the sheet stays whole.
    if (const Rect& zone = *m_mouseSafezone; zone.width > 0)
        pen.drawRect(zone.x, zone.y, zone.width, zone.height);
    pen.endFill();
}

void TutorialLayerView::handleCapturedClick(PointerEvent& click) {
    click.stopImmediatePropagation();
    if (m_focusRectangle && liesStrictlyInside(globalToLocal(click.stagePosition()), *m_focusRectangle))
        onFocusRectangleClickCallback();
}

void TutorialLayerView::showBackground(const std::optional<Rect>& focusRect, int delaySeconds) {
    if (!m_bg->parent()) {
        addChildAt(m_bg, 0);
        m_bg->setBgAlpha(0);
    }
    m_focusRectangle = focusRect;
    m_bg->setEnableHighlight(focusRect.has_value());

    const auto openHole = [this, focusRect] {
        if (focusRect)
            m_bg->apearHighlightAt(*focusRect, HOLE_SECONDS, Ease::InOutBack);
    };
    // A fade-out still under way would end by removing the dimming, so it is dropped before the
    // new fade starts from whatever alpha has been reached.
    removeTweens(*m_bg);
    tween(*m_bg)
        .to(BG_ALPHA, m_bg->targetAlpha)
        .delay(delaySeconds)
        .seconds(FADE_SECONDS)
        .ease(Ease::OutCubic)
        .then({this, openHole});
}

void TutorialLayerView::hideBackground(Animate animate) {
    if (!m_bg->parent())
        return;
    if (animate == Animate::No)
        return m_bg->removeFromParent();
    tween(*m_bg)
        .to(BG_ALPHA, 0)
        .delay(FADE_OUT_DELAY)
        .seconds(FADE_SECONDS)
        .ease(Ease::OutCubic)
        .then({m_bg, &DisplayObject::removeFromParent});
}

void TutorialLayerView::addWidget(const Ref<TutorialWidget>& widget) {
    if (std::find(m_widgets.begin(), m_widgets.end(), widget.get()) == m_widgets.end())
        m_widgets.push_back(m_container->addChild(widget));
}

// Taken by value, as a caller may pass an element of m_widgets itself, which the erase would
// destroy while it is in use.
void TutorialLayerView::removeWidget(Ref<TutorialWidget> widget) {
    widget->destroy();
    widget->removeFromParent();
    std::erase(m_widgets, widget.get());
}

} // namespace vq
