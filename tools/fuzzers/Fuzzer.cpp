#include "tools/fuzzers/Harness.h"

#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The entry of a libFuzzer program, one for each harness: the build names the harness.

namespace {

const vq::fuzz::Harness* chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Never destroyed, since libFuzzer ends the program from wherever it is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication* application = new QGuiApplication(*argc, *argv);
    static_cast<void>(application);
    chosen = vq::fuzz::harnessNamed(VELQUIST_FUZZ_HARNESS);
    if (!chosen) {
        std::fprintf(stderr, "No harness is called %s\n", VELQUIST_FUZZ_HARNESS);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    return 0;
}
