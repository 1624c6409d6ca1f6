/*
 * Counts frames until at least a second has passed, then rewrites the label with the mean rate,
 * the resident memory and the number of live objects. The constructor shows a rate of 0 first, so
 * the panel has text before any period ends.
 */
#include "runtime/text/PerformanceMonitor.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace vq {

namespace {

constexpr Size PANEL = {126, 52};
constexpr double CORNER_DIAMETER = 10;
constexpr Point LABEL_PLACE = {5, 3};
constexpr double PERIOD_MILLISECONDS = 1000;
constexpr double BYTES_PER_MEGABYTE = 1 << 20;

/// "-" on a system that does not tell.
std::string residentMegabytes() {
    double reservedPages = 0;
    double residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> reservedPages >> residentPages))
        return "-";
    // The system counts in pages: 25,600 pages of 4,096 bytes give "100.0 MB".
    return fmt::format("{:.1f} MB", residentPages * double(sysconf(_SC_PAGESIZE)) / BYTES_PER_MEGABYTE);
}

} // namespace

PerformanceMonitor::PerformanceMonitor() : m_countingSince(elapsedMilliseconds()) {
    graphics().beginFill(0x2B2350, 0.85).drawRoundRect(0, 0, PANEL.width, PANEL.height, CORNER_DIAMETER).endFill();
    m_label = addChild(make<TextField>(TextFormat{.font = font_arial, .size = 12, .color = 0xFFFFFF}));
    m_label->setPosition(LABEL_PLACE);
    m_label->setSize(PANEL.width - LABEL_PLACE.x, PANEL.height - LABEL_PLACE.y);
    ignorePointer();
    show(0);
    addEventListener(Event::ENTER_FRAME, {this, &PerformanceMonitor::countFrame});
}

void PerformanceMonitor::countFrame() {
    ++m_frames;
    const double elapsed = elapsedMilliseconds() - m_countingSince;
    if (elapsed < PERIOD_MILLISECONDS)
        return;
    // Divides by the time that really passed, as a period ends late: 30 frames in 1,200
    // milliseconds show 25.
    show(m_frames * PERIOD_MILLISECONDS / elapsed);
    m_frames = 0;
    // Starts from the reading taken above, so time spent in show() counts towards the next period.
    m_countingSince += elapsed;
}

void PerformanceMonitor::show(double framesPerSecond) {
    m_label->setText(fmt::format("FPS: {:.0f} / {}\nMemory: {}\nObjects: {}", framesPerSecond, FRAMES_PER_SECOND,
                                 residentMegabytes(), liveCount()));
}

} // namespace vq
