#include "runtime/host/WindowHost.h"

#include "runtime/base/Heap.h"
#include "runtime/base/Numbers.h"
#include "runtime/host/StageWindow.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>
#include <QUrl>

namespace vq {

namespace {

constexpr double SHARE_OF_DESKTOP = 0.88;
constexpr int MAX_DEFAULT_HEIGHT = 960;
/// A little under a 60th of a second, so that a frame that came late does not hold up the next.
constexpr Milliseconds PAINT_INTERVAL = 14ms;
constexpr Milliseconds MEMORY_CHECK_DELAY = 1s;

} // namespace

Size WindowHost::defaultScreenSize() {
    const QSize desktop = QGuiApplication::primaryScreen()->availableSize() * SHARE_OF_DESKTOP;
    const double unit = std::min({desktop.width() / 4, desktop.height() / 3, MAX_DEFAULT_HEIGHT / 3});
    return {4 * unit, 3 * unit};
}

WindowHost::WindowHost(const std::string& title, Size screenSize)
    : Host(screenSize),
      m_memoryCheck(MEMORY_CHECK_DELAY, detached(giveBackFreeMemory), Timer::ONCE),
      m_window(std::make_unique<StageWindow>(*this, m_realTime)) {
    loop().seed(QRandomGenerator::system()->generate64());
    stage().setHost(this);
    m_window->setTitle(QString::fromStdString(title));
    m_window->resize(toInt(screenSize.width), toInt(screenSize.height));
    m_window->show();
}

WindowHost::~WindowHost() {
    stage().setHost(nullptr);
}

void WindowHost::run() {
    if (!m_window->isVisible())
        return;
    m_realTime.runTurn([] {}); // Takes note of what was scheduled outside a turn.
    QGuiApplication::exec();
}

bool WindowHost::hasShownFrame() const {
    return m_window->isExposed();
}

bool WindowHost::launchBrowser(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void WindowHost::requestPaint() {
    loop().schedule(m_earliestPaint, {this, &WindowHost::paint});
}

void WindowHost::requestDisplayState(DisplayState state) {
    post({this, [this, state] { m_window->setFullScreen(state == DisplayState::FullScreen); }});
}

void WindowHost::paint() {
    m_earliestPaint = loop().now() + PAINT_INTERVAL;
    if (!m_window->paintChanges())
        return;
    // The first frame is drawn whole, so that the window opens on a finished screen.
    if (++m_paintCount == 1)
        Stage::setDrawingBudget(DRAWING_BUDGET);
    m_memoryCheck.start();
}

} // namespace vq
