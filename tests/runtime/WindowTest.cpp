#include "runtime/base/Globals.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/Stage.h"
#include "runtime/host/RealTimeLoop.h"
#include "runtime/host/WindowHost.h"
#include "support/Boxes.h"
#include "support/VirtualDisplay.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <gmock/gmock.h>

namespace vq {
namespace {

using testing::ElementsAre;

constexpr Size SCREEN{400, 300};
constexpr uint32_t INK = 0xFF2040;

/// The real window, on a screen that is only memory.
class Window : public testing::Test {
protected:
    Window() {
        for (const char* type : {Host::DEACTIVATE, Host::ACTIVATE})
            host->addEventListener(type, detached([this](Event& event) { notices.push_back(event.type()); }));
        stage().addEventListener(Stage::FULL_SCREEN, detached([this] {
                                     notices.push_back(stage().displayState() == DisplayState::FullScreen ? "full"
                                                                                                          : "normal");
                                 }));
        EXPECT_TRUE(await([&] { return window().isExposed(); }));
    }
    ~Window() override {
        host = nullptr;
        resetGlobals();
    }

    Stage& stage() { return host->stage(); }
    QWindow& window() { return *QGuiApplication::topLevelWindows().front(); }
    bool await(const std::function<bool()>& condition) { return host->realTime().runUntil(condition, 5s); }
    void letPass(Milliseconds time) {
        host->realTime().runUntil([] { return false; }, time);
    }

    /// What the window shows, in the screen's pixels. At a high density Qt's screen without a monitor gives only the
    /// window's first size in pixels of it, which is enough here.
    QImage shown() {
        letPass(100ms);
        return window().screen()->grabWindow(window().winId()).toImage();
    }

    Ref<WindowHost> host = make<WindowHost>("Velquist", SCREEN);
    std::vector<std::string> notices;
};

TEST_F(Window, MinimisingIsTheBackgroundAndLosingTheFocusIsNeither) {
    window().requestActivate();
    ASSERT_TRUE(await([&] { return window().isActive(); }));
    QWindow other;
    other.show();
    other.requestActivate();
    ASSERT_TRUE(await([&] { return !window().isActive(); }));
    letPass(50ms);
    EXPECT_THAT(notices, ElementsAre());

    window().setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(await([&] { return !notices.empty(); }));
    window().setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(await([&] { return notices.size() == 2; }));
    EXPECT_THAT(notices, ElementsAre(Host::DEACTIVATE, Host::ACTIVATE));
}

TEST_F(Window, FullScreenIsAskedForAndAnnounced) {
    stage().setDisplayState(DisplayState::FullScreen);
    letPass(200ms);
    EXPECT_TRUE(window().windowStates().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(window().size(), window().screen()->size());
    stage().setDisplayState(DisplayState::Normal);
    letPass(200ms);
    EXPECT_FALSE(window().windowStates().testFlag(Qt::WindowFullScreen));
    EXPECT_THAT(notices, ElementsAre("full", "normal"));
}

TEST_F(Window, ResizingScalesTheWholeStageInProportionAndStaysSharp) {
    stage().setColor(0);
    stage().addChild(makeBox({99, 0, 3, 300}, INK));
    window().resize(800, 500);
    const QImage picture = shown();

    // The stage keeps its shape at 5/3 of its size in the window's units, in the middle, drawn in the screen's own
    // pixels.
    const double ratio = window().devicePixelRatio();
    const double scale = 5 / 3.0 * ratio;
    const double margin = std::floor((800 - SCREEN.width * 5 / 3.0) / 2 * ratio);
    const Point topLeft = stage().pixelToStage({margin, 0});
    const Point bottomRight = stage().pixelToStage({margin + SCREEN.width * scale, 500 * ratio});
    EXPECT_NEAR(topLeft.x, 0, 1e-9);
    EXPECT_NEAR(topLeft.y, 0, 1e-9);
    EXPECT_NEAR(bottomRight.x, SCREEN.width, 1e-9);
    EXPECT_NEAR(bottomRight.y, SCREEN.height, 1e-9);
    // The bar's edges fall on whole pixels, so it has no soft edge.
    const int left = toInt(margin + 99 * scale);
    const int right = toInt(margin + 102 * scale);
    ASSERT_GT(picture.width(), right);
    for (int x = left - 1; x <= right; ++x) {
        const bool isInside = x >= left && x < right;
        EXPECT_EQ(picture.pixel(x, 100) & 0xFFFFFF, isInside ? INK : 0u) << "column " << x;
    }
}

TEST_F(Window, ShowsAChangeWhereItIsAndKeepsTheRest) {
    stage().setColor(0);
    stage().addChild(makeBox({20, 20, 50, 50}, INK));
    const auto moving = stage().addChild(makeBox({100, 20, 50, 50}, INK));
    shown();
    moving->setX(200);
    const QImage picture = shown();
    const auto colorAt = [&picture](int x, int y) { return picture.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(colorAt(45, 45), INK);
    EXPECT_EQ(colorAt(125, 45), 0u);
    EXPECT_EQ(colorAt(225, 45), INK);
}

/// Runs one of the tests above again in a program of its own, in the environment given.
void runAgain(const QString& test, QProcessEnvironment environment) {
    QProcess self;
    environment.remove("GTEST_TOTAL_SHARDS");
    environment.remove("GTEST_SHARD_INDEX");
    self.setProcessEnvironment(environment);
    self.setProcessChannelMode(QProcess::MergedChannels);
    self.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
    ASSERT_TRUE(self.waitForFinished(60'000));
    const std::string output = self.readAll().toStdString();
    EXPECT_EQ(self.exitCode(), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test"));
}

// Qt reads the density once, when the program starts.
TEST(HighDensityWindow, IsDrawnInTheScreensOwnPixels) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "2");
    runAgain("Window.ResizingScalesTheWholeStageInProportionAndStaysSharp", environment);
}

// An X server keeps a window's pixels from frame to frame, and the stage paints straight into them.
TEST(X11Window, ShowsAChangeWhereItIsAndKeepsTheRest) {
    const VirtualDisplay display({800, 600});
    QProcessEnvironment environment = display.environment();
    environment.insert(ON_DISPLAY, "1");
    runAgain("Window.ShowsAChangeWhereItIsAndKeepsTheRest", environment);
}

} // namespace
} // namespace vq
