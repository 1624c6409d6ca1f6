#pragma once

#include "runtime/base/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace vq {

class HeadlessHost;

namespace fuzz {

/// One parser of outside input, fed one input the way the game feeds it. Both the fuzzers and the replay of the inputs
/// that they found run these, with a QGuiApplication on the offscreen platform, since every harness lays out text.
struct Harness {
    const char* name;
    void (*run)(std::string_view input);
};

const std::vector<Harness>& harnesses();
/// Null when there is none of that name.
const Harness* harnessNamed(std::string_view name);

/// Stops the program, as a sanitizer does, when a harness sees one of the parser's promises broken.
void require(bool holds, const char* promise);

/// A fresh headless process for one input, whose every download is answered with `body`. Leaving it drops all
/// process-wide state, and stops the program when objects that the input made still hold each other.
class FreshProcess {
public:
    explicit FreshProcess(std::string body = {});
    ~FreshProcess();
    FreshProcess(const FreshProcess&) = delete;
    FreshProcess& operator=(const FreshProcess&) = delete;

    HeadlessHost& host() const { return *m_host; }
    /// Runs the turns that are due within a simulated second: the replies and what they start.
    void settle();
    /// Paints the screen.
    void paint();

private:
    std::size_t m_objectsBefore;
    std::string m_body;
    Ref<HeadlessHost> m_host;
};

} // namespace fuzz
} // namespace vq
