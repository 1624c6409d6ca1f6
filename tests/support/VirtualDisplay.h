#pragma once

#include <QFile>
#include <QProcess>
#include <QSize>
#include <QTemporaryDir>
#include <span>

namespace vq {

/// Set for a test program that is to open its windows on the display that its environment names, not in memory.
constexpr const char* ON_DISPLAY = "VELQUIST_TEST_ON_DISPLAY";

/// An X server without a monitor, for running the real program in a real window.
class VirtualDisplay {
public:
    /// Throws when Xvfb does not start.
    explicit VirtualDisplay(QSize size);
    ~VirtualDisplay();

    /// For a program that is to open its window here, and play its sound nowhere.
    QProcessEnvironment environment() const { return m_environment; }
    /// A row of the screen's pixels, live.
    std::span<const uint32_t> row(int y) const;

private:
    QSize m_size;
    QTemporaryDir m_folder;
    QProcess m_server;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QFile m_screenFile;
    const uint32_t* m_pixels = nullptr;
};

} // namespace vq
