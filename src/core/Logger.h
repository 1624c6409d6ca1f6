#pragma once

#include <string>
#include <string_view>

namespace vq {

/// The logger of the whole client. Unless the level is lowered it writes errors only.
class Logger {
public:
    Logger() = delete;

    enum Level { LOG, DEBUG, WARN, ERROR };

    static void log(std::string_view text, std::string_view title = "");
    static void debug(std::string_view text, std::string_view title = "");
    static void warn(std::string_view text, std::string_view title = "");
    static void error(std::string_view text, std::string_view title = "");

    /// Whether a line of that level would be written. Ask before building a costly text.
    static bool admits(Level level);

    static bool active();
    static void setActive(bool active);
    static int logLevel();
    static void setLogLevel(int level);
    /// In characters; 0 or less is no limit.
    static int maxLogLineLength();
    static void setMaxLogLineLength(int length);

    // The device has neither a hosting page nor a log file, so these change nothing on it.
    static bool logToJS();
    static void setLogToJS(bool logToJS);
    static bool logToFile();
    static void setLogToFile(bool logToFile);
    static void cleanFile() {}
};

} // namespace vq
