#pragma once

#include "runtime/display/KeyboardEvent.h"

#include <QBackingStore>
#include <QImage>
#include <QWindow>

namespace vq {

class Host;
class RealTimeLoop;
class Stage;
struct Point;

/// Shows a host's stage, scaled in proportion to the window, and hands it the window's input.
class StageWindow : public QWindow {
public:
    StageWindow(Host& host, RealTimeLoop& realTime);

    /// False when nothing on screen changed.
    bool paintChanges();
    void setFullScreen(bool isFullScreen);

protected:
    bool event(QEvent* event) override;

private:
    void handle(QEvent& event);
    void handleTouch(const QTouchEvent& event);
    void handleKey(const QKeyEvent& event);
    void pressKey(Key key, KeyModifiers modifiers, const std::string& text);
    void updateInputMethod();
    void handleStateChange(Qt::WindowState state);
    void fitStage();
    /// Returns what it repainted, in the screen's pixels.
    QRegion renderFrame();
    QRegion inWindowUnits(const QRegion& pixels) const;
    void copyToWindow(const QRegion& area);
    void updateCursor();
    Point toStage(QPointF position) const;

    Host& m_host;
    Stage& m_stage;
    RealTimeLoop& m_realTime;
    QBackingStore m_backingStore{this};
    QSize m_frameSize;
    /// Only where the stage cannot paint into the window's own pixels.
    QImage m_frame;
    bool m_paintsInPlace = true;
    int m_touchId = -1;
    bool m_takesText = false;
};

} // namespace vq
