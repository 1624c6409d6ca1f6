/*
 * Matches command line arguments against a list of registered options and writes their values into
 * the caller's variables. Each add method wraps its target in a reader that stores the value and
 * says whether it is acceptable; parse walks the arguments and calls the readers. The targets are
 * held by reference, so they must outlive the last parse.
 */
#include "runtime/host/Options.h"

#include "runtime/base/Numbers.h"

#include <algorithm>
#include <fmt/core.h>

namespace vq {

namespace {

constexpr int EXIT_WRONG_USE = 2;

} // namespace

Options::Options(std::string program, std::string purpose)
    : m_program(std::move(program)), m_purpose(std::move(purpose)) {}

void Options::addFlag(std::string name, std::string help, bool& target) {
    // The empty value name marks an option that takes no value; parse then hands its reader an
    // empty text.
    add(std::move(name), "", std::move(help), [&target](const std::string&) { return target = true; });
}

void Options::addText(std::string name, std::string valueName, std::string help, std::string& target) {
    add(std::move(name), std::move(valueName), std::move(help), [&target](const std::string& text) {
        target = text;
        return !text.empty();
    });
}

void Options::addNumber(std::string name, std::string help, int& target, int min, int max) {
    add(std::move(name), "N", std::move(help), [&target, min, max](const std::string& text) {
        target = toInt(textToNumber(text));
        // The number must print back as the very text that was given, so 007, +5 and 1.5 are
        // refused even when they lie in the range. Both bounds are allowed.
        return std::to_string(target) == text && target >= min && target <= max;
    });
}

void Options::add(std::string name, std::string valueName, std::string help, Reader read) {
    m_options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(read)});
}

// Works from left to right and stops at the first help, version or problem. Options before that
// point have already written their targets, and a repeated option overwrites its earlier value.
std::optional<int> Options::parse(int argc, const char* const* argv) const {
    for (int index = 1; index < argc; ++index) {
        const std::string name = argv[index];
        if (name == "--help") {
            printHelp();
            return 0;
        }
        if (name == "--version") {
            fmt::print("{} {}\n", m_program, applicationVersion());
            return 0;
        }
        const auto option = std::ranges::find(m_options, name, &Option::name);
        if (option == m_options.end())
            return refuse(fmt::format("unknown option '{}'", name));
        const bool takesValue = !option->valueName.empty();
        // Steps on to the value, which the loop then skips: for an option at index 1, the value is
        // at 2 and the next name at 3.
        if (takesValue && ++index == argc)
            return refuse(fmt::format("{} needs a value: {}", name, option->valueName));
        if (!option->read(takesValue ? argv[index] : ""))
            return refuse(fmt::format("'{}' is not a valid {} for {}", argv[index], option->valueName, name));
    }
    return std::nullopt;
}

void Options::printHelp() const {
    const auto printRow = [](const std::string& use, const std::string& help) { fmt::print("  {:24}{}\n", use, help); };
    fmt::print("Usage: {} [options]\n{}\n\n", m_program, m_purpose);
    for (const Option& option : m_options)
        printRow(option.name + ' ' + option.valueName, option.help);
    printRow("--help", "show this text");
    printRow("--version", "show the version");
}

int Options::refuse(const std::string& problem) const {
    fmt::print(stderr, "{}: {} (see --help)\n", m_program, problem);
    return EXIT_WRONG_USE;
}

std::string applicationVersion() {
    return VELQUIST_VERSION;
}

} // namespace vq
