/*
 * Starts Xvfb with its framebuffer in a file and maps that file, so that a test can read the
 * screen's pixels straight from memory.
 */
#include "support/VirtualDisplay.h"

#include <stdexcept>

namespace vq {

VirtualDisplay::VirtualDisplay(QSize size) : m_size(size), m_screenFile(m_folder.filePath("Xvfb_screen0")) {
    constexpr int PATIENCE_MS = 120'000;
    const QString screen = QString("%1x%2x24").arg(size.width()).arg(size.height());
    // With -displayfd 1 Xvfb chooses a free display number and writes it to its standard output
    // once it is ready: "7" and a line break become ":7" below.
    m_server.start(
        "Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-fbdir", m_folder.path(), "-nolisten", "tcp", "-noreset"});
    if (!m_server.waitForReadyRead(PATIENCE_MS) || !m_screenFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("Xvfb did not start");
    m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.insert("SDL_AUDIODRIVER", "dummy");

    // The pixels come last in the file.
    const qint64 bytes = sizeof(uint32_t) * size.width() * size.height();
    // For 800 by 600 pixels these are the last 1,920,000 bytes, which skips the header before
    // them.
    m_pixels = reinterpret_cast<const uint32_t*>(m_screenFile.map(m_screenFile.size() - bytes, bytes));
    if (!m_pixels)
        throw std::runtime_error("The screen of Xvfb cannot be read");
}

VirtualDisplay::~VirtualDisplay() {
    // The server has to end before the members are destroyed, because m_folder then deletes the
    // directory that holds its screen file.
    m_server.terminate();
    m_server.waitForFinished();
}

std::span<const uint32_t> VirtualDisplay::row(int y) const {
    return {m_pixels + y * m_size.width(), static_cast<size_t>(m_size.width())};
}

} // namespace vq
