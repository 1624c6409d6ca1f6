#include "tools/fuzzers/Harness.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

// Runs kept inputs through their harnesses: every file of a folder named after a harness, or of such folders within a
// folder. A fault stops the program as it stops a fuzzer; an input that takes longer than a fuzzer waits counts as one
// that hangs.

namespace {

namespace fs = std::filesystem;
using namespace vq::fuzz;

// The limits of the fuzzers: an input that takes longer hangs, and one that makes the program larger runs out of
// memory. An input may take a second of the optimised build's processor time, and five of a build with the
// sanitizers, which run up to five times slower where a parser allocates much. Processor time, since the tests run
// side by side.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::chrono::seconds HANG{5};
#else
constexpr std::chrono::seconds HANG{1};
#endif
constexpr long MOST_KILOBYTES = 2048 * 1024;

/// Of all the program's threads, the workers' included.
std::chrono::duration<double> processorTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return std::chrono::duration<double>(seconds(usage.ru_utime) + seconds(usage.ru_stime));
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class Replay {
public:
    int inputs = 0;
    int faults = 0;

    void runFolder(const Harness& harness, const fs::path& folder) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
                files.push_back(entry.path());
        }
        std::ranges::sort(files);
        for (const fs::path& file : files)
            runFile(harness, file);
    }

private:
    void runFile(const Harness& harness, const fs::path& file) {
        std::ifstream stream(file, std::ios::binary);
        std::ostringstream content;
        content << stream.rdbuf();
        const auto start = processorTime();
        harness.run(content.str());
        const auto took = processorTime() - start;
        ++inputs;
        // The peak size only grows, so only the first input that passes the limit is blamed.
        const bool hangs = took > HANG;
        const bool grewTooLarge = !m_outOfMemory && peakKilobytes() > MOST_KILOBYTES;
        m_outOfMemory = m_outOfMemory || grewTooLarge;
        if (hangs)
            fmt::print("{} hangs: it took {:.1f} s\n", file.string(), took.count());
        if (grewTooLarge)
            fmt::print("{} runs out of memory: the program grew to {} MB\n", file.string(), peakKilobytes() / 1024);
        faults += hangs || grewTooLarge;
    }

    bool m_outOfMemory = false;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "Usage: {} FOLDER...\n", argv[0]);
        return 2;
    }
    int qtArguments = 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(qtArguments, argv);
    Replay replay;
    for (int index = 1; index < argc; ++index) {
        fs::path folder = argv[index];
        if (!folder.has_filename())
            folder = folder.parent_path();
        if (const Harness* harness = harnessNamed(folder.filename().string())) {
            replay.runFolder(*harness, folder);
            continue;
        }
        for (const auto& entry : fs::directory_iterator(folder)) {
            const Harness* harness = harnessNamed(entry.path().filename().string());
            if (!harness) {
                fmt::print(stderr, "{} is named after no harness\n", entry.path().string());
                return 2;
            }
            replay.runFolder(*harness, entry.path());
        }
    }
    fmt::print("{} passed, {} failed\n", replay.inputs - replay.faults, replay.faults);
    return replay.faults == 0 ? 0 : 1;
}
