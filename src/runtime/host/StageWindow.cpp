/*
 * Translates between a Qt window and the stage: input goes in as turns of the loop, and repainted
 * regions come out through a backing store. Three measures meet here: window units, the screen's
 * pixels, which are window units times the device pixel ratio, and the stage's own coordinates.
 * fitStage sets the viewport that links them and must run before a frame is rendered. The stage
 * paints either straight into the window's image or into m_frame, which is then copied.
 */
#include "runtime/host/StageWindow.h"

#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/host/RealTimeLoop.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtEvents>
#include <cmath>

namespace vq {

namespace {

constexpr QSize MINIMUM_SIZE{320, 200};
// Qt reports 120 for a notch of a common mouse wheel, which makes 3 lines.
constexpr double WHEEL_UNITS_PER_LINE = 40;

Key keyOf(int qtKey) {
    static const QHash<int, Key> NAMED_KEYS{
        {Qt::Key_Backspace, Key::Backspace},
        {Qt::Key_Tab, Key::Tab},
        {Qt::Key_Backtab, Key::Tab},
        {Qt::Key_Return, Key::Enter},
        {Qt::Key_Enter, Key::Enter},
        {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Space, Key::Space},
        {Qt::Key_PageUp, Key::PageUp},
        {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_End, Key::End},
        {Qt::Key_Home, Key::Home},
        {Qt::Key_Left, Key::Left},
        {Qt::Key_Up, Key::Up},
        {Qt::Key_Right, Key::Right},
        {Qt::Key_Down, Key::Down},
        {Qt::Key_Delete, Key::Delete},
        {Qt::Key_Back, Key::Back},
    };
    // Qt's codes for these keys are their ASCII values, with letters in upper case whether or not
    // Shift is down, so they convert without the table.
    const bool isLetterOrDigit = (qtKey >= 'A' && qtKey <= 'Z') || (qtKey >= '0' && qtKey <= '9');
    return isLetterOrDigit ? Key(qtKey) : NAMED_KEYS.value(qtKey, Key::Unknown);
}

// The events that become a turn of the loop. Others go to QWindow, so a new branch in handle also
// needs its type here.
bool isStageEvent(QEvent::Type type) {
    static const QSet<QEvent::Type> TYPES{
        QEvent::Expose,
        QEvent::Resize,
        QEvent::MouseMove,
        QEvent::MouseButtonPress,
        QEvent::MouseButtonRelease,
        QEvent::Wheel,
        QEvent::Leave,
        QEvent::KeyPress,
        QEvent::KeyRelease,
        QEvent::InputMethod,
        QEvent::TouchBegin,
        QEvent::TouchUpdate,
        QEvent::TouchEnd,
        QEvent::TouchCancel,
    };
    return TYPES.contains(type);
}

} // namespace

StageWindow::StageWindow(Host& host, RealTimeLoop& realTime)
    : m_host(host), m_stage(host.stage()), m_realTime(realTime) {
    setMinimumSize(MINIMUM_SIZE);
    // The state change arrives as a signal and not through event, so it opens a turn of its own.
    connect(this, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { m_realTime.runTurn([&] { handleStateChange(state); }); });
}

bool StageWindow::event(QEvent* event) {
    if (event->type() == QEvent::InputMethodQuery)
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, m_takesText);
    if (!isStageEvent(event->type()))
        return QWindow::event(event);
    // The turn brings the loop's time up to the present before the handler runs, and resets the
    // alarm afterwards for whatever the handler scheduled.
    m_realTime.runTurn([&] { handle(*event); });
    // Comes after the turn, because the input may have moved the stage's focus.
    updateInputMethod();
    event->accept();
    return true;
}

void StageWindow::handle(QEvent& event) {
    if (auto* touch = dynamic_cast<QTouchEvent*>(&event)) {
        handleTouch(*touch);
    } else if (auto* key = dynamic_cast<QKeyEvent*>(&event)) {
        handleKey(*key);
    } else if (auto* composed = dynamic_cast<QInputMethodEvent*>(&event)) {
        // Only finished text counts; an event that merely updates the composition is passed over.
        // The text has no key of its own, so it goes in as Unknown.
        if (!composed->commitString().isEmpty())
            pressKey(Key::Unknown, {}, composed->commitString().toStdString());
    } else if (auto* wheel = dynamic_cast<QWheelEvent*>(&event)) {
        m_stage.pointerWheel(toStage(wheel->position()), wheel->angleDelta().y() / WHEEL_UNITS_PER_LINE);
    } else if (auto* mouse = dynamic_cast<QMouseEvent*>(&event)) {
        if (event.type() == QEvent::MouseMove)
            m_stage.pointerMove(toStage(mouse->position()));
        else if (mouse->button() == Qt::LeftButton && event.type() == QEvent::MouseButtonPress)
            m_stage.pointerPress(toStage(mouse->position()));
        else if (mouse->button() == Qt::LeftButton)
            m_stage.pointerRelease(toStage(mouse->position()));
        // Runs for other buttons too, though these do not reach the stage.
        updateCursor();
    } else if (event.type() == QEvent::Leave) {
        m_stage.pointerLeave();
    } else if (isExposed()) {
        // What is left is Expose and Resize. The system may want pixels back that the stage has
        // not changed, so the whole window is flushed, not just the repainted region.
        fitStage();
        renderFrame();
        m_backingStore.flush(QRect(QPoint(), size()));
    }
}

// The first finger is the pointer; the others are ignored.
void StageWindow::handleTouch(const QTouchEvent& event) {
    if (event.type() == QEvent::TouchCancel)
        return m_stage.pointerLeave();
    // Stays until the next touch begins. If fingers 3 and 4 are down and 3 lifts, 4 does not take
    // over as the pointer.
    if (event.type() == QEvent::TouchBegin && !event.points().isEmpty())
        m_touchId = event.points().first().id();
    for (const QEventPoint& finger : event.points()) {
        if (finger.id() != m_touchId)
            continue;
        const Point point = toStage(finger.position());
        // A finger that is stationary in this event causes no call.
        if (finger.state() == QEventPoint::Pressed)
            m_stage.pointerPress(point, PointerKind::Touch);
        else if (finger.state() == QEventPoint::Released)
            m_stage.pointerRelease(point, PointerKind::Touch);
        else if (finger.state() == QEventPoint::Updated)
            m_stage.pointerMove(point, PointerKind::Touch);
    }
}

void StageWindow::handleKey(const QKeyEvent& event) {
    const Key key = keyOf(event.key());
    const KeyModifiers modifiers{.shift = event.modifiers().testFlag(Qt::ShiftModifier),
                                 .control = event.modifiers().testFlag(Qt::ControlModifier),
                                 .alt = event.modifiers().testFlag(Qt::AltModifier)};
    if (event.type() == QEvent::KeyRelease)
        return m_stage.keyUp(key, modifiers);

    const bool isFullScreen = m_stage.displayState() == DisplayState::FullScreen;
    // F11 switches both ways, while Escape is taken only in full screen and otherwise reaches the
    // stage as a key. Repeats are swallowed too, or holding F11 would flip the window back and
    // forth.
    if (event.key() == Qt::Key_F11 || (key == Key::Escape && isFullScreen)) {
        if (!event.isAutoRepeat())
            m_stage.setDisplayState(isFullScreen ? DisplayState::Normal : DisplayState::FullScreen);
        return;
    }
    // Backspace, Enter and Ctrl+A carry control characters as their text. They count as keys that
    // type nothing, whereas a space does type.
    const bool types = !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
    pressKey(key, modifiers, types ? event.text().toStdString() : "");
}

// Shared by real keys and composed text, so that the stage gets the key before the text it types.
void StageWindow::pressKey(Key key, KeyModifiers modifiers, const std::string& text) {
    m_stage.keyDown(key, modifiers, text);
    if (!text.empty())
        m_stage.textInput(text);
}

// Dead keys and input methods compose their characters only for a window that says it takes text.
void StageWindow::updateInputMethod() {
    const bool takesText = m_stage.focus() != nullptr;
    // The update makes Qt ask again whether input is enabled, and event answers from m_takesText,
    // so the member has to hold the new value first.
    if (std::exchange(m_takesText, takesText) != takesText)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

// Leaving full screen brings back the window as it was, also a maximised one.
void StageWindow::setFullScreen(bool isFullScreen) {
    setWindowStates(windowStates().setFlag(Qt::WindowFullScreen, isFullScreen));
}

void StageWindow::handleStateChange(Qt::WindowState state) {
    m_host.setInBackground(state == Qt::WindowMinimized);
    // A minimised window leaves the stage's display state alone, so a full screen game is still
    // one when it returns. A maximised window counts as Normal.
    if (state != Qt::WindowMinimized)
        m_stage.displayStateChanged(state == Qt::WindowFullScreen ? DisplayState::FullScreen : DisplayState::Normal);
}

void StageWindow::fitStage() {
    const QSize pixels = size() * devicePixelRatio();
    // Compared in the screen's pixels, so a move to a screen of another density also counts as a
    // change.
    if (m_frameSize == pixels)
        return;
    m_frameSize = pixels;
    m_backingStore.resize(size());
    m_frame = {};
    // The resized store may offer a different kind of image, so painting in place is tried afresh.
    m_paintsInPlace = true;
    // The smaller ratio keeps the whole stage visible, and the rest is split into equal margins. A
    // stage of 1024 by 768 in 1920 by 1080 pixels gets min(1.875, 1.40625), is 1440 wide and
    // starts at x = 240. The floor keeps the offset on whole pixels.
    const double scale = std::min(pixels.width() / m_stage.stageWidth(), pixels.height() / m_stage.stageHeight());
    m_stage.setViewport(scale, {std::floor((pixels.width() - m_stage.stageWidth() * scale) / 2),
                                std::floor((pixels.height() - m_stage.stageHeight() * scale) / 2)});
    m_stage.invalidateAll();
}

bool StageWindow::paintChanges() {
    if (!isExposed())
        return false;
    // First, so that hover, cursor and frame all go by the window's present size.
    fitStage();
    m_stage.refreshHover();
    // What lies under a resting pointer can change without any mouse event.
    updateCursor();
    const QRegion changed = inWindowUnits(renderFrame());
    if (!changed.isEmpty())
        m_backingStore.flush(changed);
    return !changed.isEmpty();
}

// Where the window keeps its pixels from one frame to the next in an image of the screen's pixels (as on X11), the
// stage paints what changed straight into them: a frame of its own would cost a second copy of the screen in memory,
// and copying it over at each frame. A window with an alpha channel is cleared where it is painted, so it has one.
QRegion StageWindow::renderFrame() {
    // An opaque pixel has the same 32 bits in both formats, so either can be painted as RGB32.
    const auto isOpaqueFormat = [this](QImage::Format pixels) {
        return !format().hasAlpha() &&
               (pixels == QImage::Format_RGB32 || pixels == QImage::Format_ARGB32_Premultiplied);
    };
    if (m_paintsInPlace) {
        // Opened for the whole window, since what changed is known only after the stage has
        // rendered.
        m_backingStore.beginPaint(QRect(QPoint(), size()));
        auto* const window = dynamic_cast<QImage*>(m_backingStore.paintDevice());
        // The cast gives null where the paint device is no image. The size must match exactly,
        // because the frame below shares the window's memory instead of copying it.
        if (window && window->size() == m_frameSize && isOpaqueFormat(window->format())) {
            // Opaque, and without the window's density, which would scale what is painted.
            QImage frame(window->bits(), window->width(), window->height(), window->bytesPerLine(),
                         QImage::Format_RGB32);
            const QRegion changed = m_stage.render(frame);
            m_backingStore.endPaint();
            return changed;
        }
        m_backingStore.endPaint();
        m_paintsInPlace = false;
        // The next frame goes into another image, which has none of the earlier pixels, so
        // everything is painted once more. Later frames skip the attempt until fitStage allows it
        // again.
        m_stage.invalidateAll();
    }
    if (m_frame.size() != m_frameSize)
        m_frame = QImage(m_frameSize, QImage::Format_RGB32);
    const QRegion changed = m_stage.render(m_frame);
    if (!changed.isEmpty())
        copyToWindow(inWindowUnits(changed));
    return changed;
}

QRegion StageWindow::inWindowUnits(const QRegion& pixels) const {
    const double ratio = devicePixelRatio();
    QRegion area;
    // Rounds outwards, so that no changed pixel is missed between units. At a ratio of 1.5, the
    // pixel at x = 1 spans 0.67 to 1.33 and becomes units 0 to 2.
    for (const QRect& rect : pixels)
        area += QRectF(QPointF(rect.topLeft()) / ratio, QSizeF(rect.size()) / ratio).toAlignedRect();
    return area;
}

void StageWindow::copyToWindow(const QRegion& area) {
    m_backingStore.beginPaint(area);
    QPainter painter(m_backingStore.paintDevice());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(area);
    // Drawn at its size in window units, so that a frame pixel lands on one pixel of the screen:
    // at a ratio of 2, 2400 by 1800 pixels fill 1200 by 900 units. The clip limits the copying to
    // what changed.
    painter.drawImage(QRectF(QPointF(), QSizeF(m_frame.size()) / devicePixelRatio()), m_frame);
    // The painter must let go of the device before the store ends its paint.
    painter.end();
    m_backingStore.endPaint();
}

void StageWindow::updateCursor() {
    const Cursor wanted = m_stage.cursor();
    const Qt::CursorShape shape = wanted == Cursor::Hand   ? Qt::PointingHandCursor
                                  : wanted == Cursor::Text ? Qt::IBeamCursor
                                                           : Qt::ArrowCursor;
    // This runs at each mouse event and each paint, so the window is only touched when the shape
    // differs.
    if (cursor().shape() != shape)
        setCursor(shape);
}

Point StageWindow::toStage(QPointF position) const {
    // Qt gives window units and the viewport is in pixels: at a ratio of 2, position (100, 50) is
    // pixel (200, 100).
    return m_stage.pixelToStage(Point{position.x(), position.y()} * devicePixelRatio());
}

} // namespace vq
