/*
 * Turns a leveled message into one stamped line and hands it to the debug output. The four public
 * writers differ only in the level they pass to `write`, which filters, builds the prefix, masks
 * secrets and cuts the line, in that order. The settings are one shared record, so a change
 * applies from the next line on.
 */
#include "core/Logger.h"

#include "core/Secrets.h"
#include "runtime/base/Clock.h"
#include "runtime/base/DebugOutput.h"
#include "runtime/base/Globals.h"

#include <ctime>
#include <fmt/format.h>

namespace vq {

namespace {

// Indexed by `Logger::Level`, so the order must match that enum.
constexpr std::array LEVEL_NAMES{"LOG", "DEBUG", "WARN", "ERROR"};

struct LoggerSettings {
    bool active = true;
    int logLevel = Logger::ERROR;
    int maxLogLineLength = -1;
    bool logToJS = false;
    bool logToFile = false;
};

LoggerSettings& settings() {
    return global<LoggerSettings>();
}

std::string timeStamp() {
    const std::int64_t milliseconds = toInt64(wallClockMilliseconds());
    const std::time_t seconds = milliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The remainder gives the milliseconds: 5250 is 5 whole seconds and 250.
    return fmt::format("{:02}:{:02}:{:02}:{:03}", local.tm_hour, local.tm_min, local.tm_sec, milliseconds % 1000);
}

// In UTF-8 each byte after the first of a character has the form 10xxxxxx, so those bytes are not
// counted and a cut never splits a character.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// With a limit of 3, "abcd" becomes "abc... (and more)", since the fourth character passes the
// limit; "abc" stays whole. The added ending is not counted.
std::string cutTo(int maxCharacters, const std::string& line) {
    int characters = 0;
    for (std::size_t end = 0; maxCharacters > 0 && end < line.size(); ++end) {
        if (startsCharacter(line[end]) && ++characters > maxCharacters)
            return line.substr(0, end) + "... (and more)";
    }
    return line;
}

void write(Logger::Level level, std::string_view text, std::string_view title) {
    if (!Logger::admits(level))
        return;
    std::string line = fmt::format("{} [{}] ", timeStamp(), LEVEL_NAMES[level]);
    if (!title.empty())
        line += fmt::format("[{}] ", title);
    line += text;
    // Masking comes before cutting: a secret that the cut had split would no longer match and its
    // first part would show.
    debugOutput(cutTo(settings().maxLogLineLength, Secrets::maskText(line)));
}

} // namespace

void Logger::log(std::string_view text, std::string_view title) {
    write(LOG, text, title);
}

void Logger::debug(std::string_view text, std::string_view title) {
    write(DEBUG, text, title);
}

void Logger::warn(std::string_view text, std::string_view title) {
    write(WARN, text, title);
}

void Logger::error(std::string_view text, std::string_view title) {
    write(ERROR, text, title);
}

bool Logger::admits(Level level) {
    // Levels compare by their enum order, so WARN as the limit admits warnings and errors.
    return settings().active && level >= settings().logLevel;
}

bool Logger::active() {
    return settings().active;
}

void Logger::setActive(bool active) {
    settings().active = active;
}

int Logger::logLevel() {
    return settings().logLevel;
}

void Logger::setLogLevel(int level) {
    settings().logLevel = level;
}

int Logger::maxLogLineLength() {
    return settings().maxLogLineLength;
}

void Logger::setMaxLogLineLength(int length) {
    settings().maxLogLineLength = length;
}

bool Logger::logToJS() {
    return settings().logToJS;
}

void Logger::setLogToJS(bool logToJS) {
    settings().logToJS = logToJS;
}

bool Logger::logToFile() {
    return settings().logToFile;
}

void Logger::setLogToFile(bool logToFile) {
    settings().logToFile = logToFile;
}

} // namespace vq
