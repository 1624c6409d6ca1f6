#include "support/HeadlessTest.h"
#include "support/VirtualDisplay.h"

#include <QDir>
#include <QGuiApplication>
#include <fmt/core.h>

/// The entry of every test program. Given a folder, the scenes write their pictures into it: that is the tour.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc > 2 || (argc == 2 && (argv[1][0] == '-' || !QDir().mkpath(argv[1])))) {
        fmt::print(stderr, "Usage: {} [FOLDER-FOR-PICTURES] [--gtest_filter=PATTERN]\n", argv[0]);
        return 2;
    }
    if (argc == 2)
        vq::HeadlessTest::pictureFolder = argv[1];

    if (!qEnvironmentVariableIsSet(vq::ON_DISPLAY))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
