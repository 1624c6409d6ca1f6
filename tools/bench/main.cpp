/*
 * Runs the benchmarks as GoogleTest tests, with failures on the standard error. The order counts:
 * GoogleTest takes its own flags out of the arguments before they are checked, then the filter and
 * listeners are settled, and Qt starts before the first measurement.
 */
#include "runtime/base/Heap.h"
#include "tools/bench/Bench.h"
#include "tools/bench/TourTimer.h"

#include <QApplication>
#include <fmt/core.h>

namespace {

/// Leaves the standard output to the figures.
class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            fmt::print(stderr, "{}:{}: {}\n", result.file_name() ? result.file_name() : "", result.line_number(),
                       result.message());
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const bool isWholeTour = argc == 2 && argv[1] == std::string_view("--whole-tour");
    if (argc > 1 && !isWholeTour) {
        fmt::print(stderr, "Usage: {} [--whole-tour] [--gtest_filter=PATTERN]\n", argv[0]);
        return 2;
    }
    // A star is the default filter, so a narrower pattern from the user is kept.
    if (!isWholeTour && GTEST_FLAG_GET(filter) == "*")
        GTEST_FLAG_SET(filter, vq::TourTimer::oneLayoutEach());
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    // Release hands over the printer, so it is deleted here; Append takes ownership of the
    // listeners.
    delete listeners.Release(listeners.default_result_printer());
    listeners.Append(new FailurePrinter);
    listeners.Append(new vq::TourTimer);

    vq::keepHeapSmall();
    // Qt picks its platform while the application is constructed, so this must come before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // With widgets for the peer that Qt's own scene graph draws.
    QApplication application(argc, argv);
    vq::report("frame_copy_ms", vq::frameCopyTime().count());
    return RUN_ALL_TESTS();
}
