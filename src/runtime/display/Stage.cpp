/*
 * The root of the display list, placed between a host window and the views. Pointer and key calls
 * go to an InputRouter, which comes back to viewAt() to learn what lies under a point, and
 * viewAt() searches the tree with a HitTester. Changes meet in noteChange(), which asks the host
 * for one paint and then keeps quiet until render() has run the Renderer and cleared m_needsPaint.
 * The overlay is an ordinary child kept last, and the overridden index operations leave it out of
 * their count.
 */
#include "runtime/display/Stage.h"

#include "runtime/base/Error.h"
#include "runtime/base/Globals.h"
#include "runtime/display/input/HitTester.h"
#include "runtime/display/input/InputRouter.h"
#include "runtime/display/paint/QtTypes.h"
#include "runtime/display/paint/Renderer.h"

namespace vq {

namespace {

// Held weakly, so current() does not keep a stage alive.
struct CurrentStage {
    Weak<Stage> stage;
};

// With two views and the overlay, numChildren() is 2, so index 2, the overlay's own place, is
// refused here although Sprite would accept it. Negative indices pass and are left to Sprite.
void checkBelowOverlay(int index, int count) {
    if (index >= count)
        throw Error("The child index " + std::to_string(index) + " is out of range");
}

} // namespace

Stage::Stage(Size size)
    : m_size(size),
      m_overlay(make<Sprite>()),
      m_input(std::make_unique<InputRouter>(*this)),
      m_renderer(std::make_unique<Renderer>()) {
    m_announcedOnStage = true;
    m_overlay->setName("overlay");
    m_overlay->setMouseEnabled(false);
    // Named on Sprite, because Stage::appendChild() would take off the overlay before it is there
    // and ask for index 0 - 1 = -1.
    Sprite::appendChild(m_overlay);
    global<CurrentStage>().stage = this;
}

Stage::~Stage() = default;

Stage* Stage::current() {
    return global<CurrentStage>().stage;
}

void Stage::setDisplayState(DisplayState state) {
    // Only a new wish reaches the host. The event waits for displayStateChanged().
    if (std::exchange(m_displayState, state) != state && m_host)
        m_host->requestDisplayState(state);
}

void Stage::displayStateChanged(DisplayState state) {
    m_displayState = state;
    // Compared with the state last announced, since setDisplayState() has already moved
    // m_displayState to the wished one and a comparison with that would lose the event. A host
    // that answers with the old state undoes the wish without an event.
    if (std::exchange(m_announcedDisplayState, state) != state)
        dispatchEvent(Event(FULL_SCREEN));
}

void Stage::setColor(uint32_t color) {
    m_color = color;
    invalidateAll();
}

InteractiveObject* Stage::focus() const {
    return m_input->focus();
}

void Stage::setFocus(InteractiveObject* view) {
    m_input->setFocus(view);
}

Point Stage::pointerPosition() const {
    return m_input->position();
}

InteractiveObject* Stage::viewAt(Point point) {
    const bool isOnStage = Rect{0, 0, m_size.width, m_size.height}.contains(point);
    InteractiveObject* target = isOnStage ? HitTester(point).targetIn(*this) : nullptr;
    // The gate is asked only about a view that was found; a refusal falls back to the stage, so
    // the result is never null.
    if (target && m_inputGate && !m_inputGate(*target))
        return this;
    return target ? target : this;
}

void Stage::appendChild(Ref<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

void Stage::addChildAt(Ref<DisplayObject> child, int index) {
    // One more than the count, because inserting at the end, right beneath the overlay, is
    // allowed.
    checkBelowOverlay(index, numChildren() + 1);
    Sprite::addChildAt(std::move(child), index);
    // Restores the overlay as the last child whatever the insertion did to the order, which the
    // count in numChildren() relies on.
    moveChild(indexOf(m_overlay), m_children.size() - 1);
}

void Stage::setChildIndex(DisplayObject* child, int index) {
    checkBelowOverlay(index, numChildren());
    Sprite::setChildIndex(child, index);
}

Ref<DisplayObject> Stage::removeChildAt(int index) {
    checkBelowOverlay(index, numChildren());
    return Sprite::removeChildAt(index);
}

int Stage::numChildren() const {
    // removeChildren() and children() go by this count too, so they pass over the overlay.
    return Sprite::numChildren() - 1;
}

void Stage::setHost(StageHost* host) {
    m_host = host;
    // Changes made without a host have set the flag but asked nobody, and noteChange() stays
    // silent while it is set, so the request is made up for here.
    if (m_host && m_needsPaint)
        m_host->requestPaint();
}

void Stage::setStageSize(Size size) {
    if (std::exchange(m_size, size) == size)
        return;
    invalidateAll();
    dispatchEvent(Event(Event::RESIZE));
}

void Stage::setViewport(double pixelScale, Point pixelOffset) {
    // Written as a negation so that NaN is refused along with zero and negative scales;
    // pixelToStage() divides by the scale.
    if (!(pixelScale > 0) || (pixelScale == m_pixelScale && pixelOffset == m_pixelOffset))
        return;
    m_pixelScale = pixelScale;
    m_pixelOffset = pixelOffset;
    invalidateAll();
}

Point Stage::pixelToStage(Point pixel) const {
    // Undoes pixel = point * scale + offset: at scale 2 and offset (10, 0), pixel (110, 40) is
    // point (50, 20).
    return (pixel - m_pixelOffset) * (1 / m_pixelScale);
}

QRegion Stage::render(QImage& frame) {
    const Matrix toPixels{m_pixelScale, 0, 0, m_pixelScale, m_pixelOffset.x, m_pixelOffset.y};
    const QRect area(nearestPixel(m_pixelOffset),
                     QSize(pixelsFor(m_size.width * m_pixelScale), pixelsFor(m_size.height * m_pixelScale)));
    const QRegion damage = m_renderer->render(frame, *this, {toPixels, area, m_color, contentDensity()});
    m_needsPaint = false;
    // Comes after the flag is cleared, as noteChange() asks the host only when the flag goes from
    // false to true.
    if (!m_renderer->isAtRest() || !m_renderer->isComplete())
        noteChange();
    return damage;
}

void Stage::invalidateAll() {
    m_renderer->invalidateAll();
    noteChange();
}

void Stage::settle() {
    m_renderer->settle();
}

void Stage::frameWentBy() {
    noteFrameTime();
}

void Stage::setDrawingBudget(std::optional<Milliseconds> budget) {
    drawingBudget() = budget;
}

void Stage::noteChange() {
    if (!std::exchange(m_needsPaint, true) && m_host)
        m_host->requestPaint();
}

void Stage::pointerMove(Point point, PointerKind kind) {
    m_input->move(point, kind);
}

void Stage::pointerPress(Point point, PointerKind kind) {
    m_input->press(point, kind);
}

void Stage::pointerRelease(Point point, PointerKind kind) {
    m_input->release(point, kind);
}

void Stage::pointerWheel(Point point, double lines) {
    m_input->wheel(point, lines);
}

void Stage::pointerLeave() {
    // The hovered views get their out events before the stage announces the leave.
    m_input->leave();
    dispatchEvent(Event(MOUSE_LEAVE));
}

void Stage::refreshHover() {
    m_input->refreshHover();
}

void Stage::keyDown(Key key, KeyModifiers modifiers, std::string_view character) {
    m_input->sendKey(KeyboardEvent(KeyboardEvent::KEY_DOWN, key, modifiers, character));
}

void Stage::keyUp(Key key, KeyModifiers modifiers) {
    m_input->sendKey(KeyboardEvent(KeyboardEvent::KEY_UP, key, modifiers));
}

void Stage::textInput(std::string_view text) {
    m_input->sendText(text);
}

Cursor Stage::cursor() const {
    return m_input->cursor();
}

} // namespace vq
