#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vq {

/// A program's command line. It answers `--help` and `--version` itself.
class Options {
public:
    /// Takes an option's value; false when it is not acceptable.
    using Reader = std::function<bool(const std::string&)>;

    Options(std::string program, std::string purpose);

    void addFlag(std::string name, std::string help, bool& target);
    void addText(std::string name, std::string valueName, std::string help, std::string& target);
    void addNumber(std::string name, std::string help, int& target, int min, int max);
    void add(std::string name, std::string valueName, std::string help, Reader read);

    /// Nothing when the program should go on. Otherwise its exit code: 0 after help or version, and 2 after the one
    /// line that says what is wrong.
    std::optional<int> parse(int argc, const char* const* argv) const;

private:
    struct Option {
        std::string name;
        std::string valueName;
        std::string help;
        Reader read;
    };

    void printHelp() const;
    int refuse(const std::string& problem) const;

    std::string m_program;
    std::string m_purpose;
    std::vector<Option> m_options;
};

/// The version of this build, such as "1.2.3".
std::string applicationVersion();

} // namespace vq
