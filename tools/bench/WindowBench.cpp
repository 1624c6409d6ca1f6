#include "runtime/base/Globals.h"
#include "runtime/storage/LocalStore.h"
#include "standin/content/Cast.h"
#include "standin/content/World.h"
#include "standin/server/StandinServer.h"
#include "standin/services/LocalSocial.h"
#include "support/VirtualDisplay.h"
#include "tools/bench/Bench.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <set>
#include <thread>

namespace vq {
namespace {

constexpr QSize SCREEN{int(BENCH_SCREEN.width), int(BENCH_SCREEN.height)};
constexpr int PATIENCE_MS = 120'000;

/// One of the programs beside the benchmark, filling a display, with a data folder that nobody has used.
class Program : public QProcess {
public:
    Program(const QString& name, const QProcessEnvironment& environment) {
        setProgram(QCoreApplication::applicationDirPath() + '/' + name);
        const QString size = QString("%1x%2").arg(SCREEN.width()).arg(SCREEN.height());
        setArguments({"--size", size, "--data-dir", m_data.path()});
        setProcessEnvironment(environment);
    }
    ~Program() override {
        kill();
        waitForFinished();
    }

    std::string dataFolder() const { return m_data.path().toStdString(); }

private:
    QTemporaryDir m_data;
};

/// How many colours other than black there are in a row near the bottom, which is among the last to be drawn.
size_t colorsOn(const VirtualDisplay& display) {
    std::set<uint32_t> colors;
    for (const uint32_t pixel : display.row(SCREEN.height() * 3 / 4))
        colors.insert(pixel & 0xFFFFFF);
    colors.erase(0);
    return colors.size();
}

void await(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(PATIENCE_MS / 10);
    while (!condition() && !deadline.hasExpired())
        std::this_thread::sleep_for(500us);
    EXPECT_FALSE(deadline.hasExpired()) << "The screen did not change";
}

Milliseconds timeToShow(const QString& name, size_t leastColors, const VirtualDisplay& display) {
    await([&] { return colorsOn(display) == 0; });
    Program program(name, display.environment());
    return timeOf([&] {
        program.start();
        await([&] { return colorsOn(display) >= leastColors; });
    });
}

TEST(RealWindow, FirstFrame) {
    constexpr int LAUNCHES = 5;
    constexpr size_t COLORS_OF_A_PICTURE = 16;
    const VirtualDisplay display(SCREEN);
    FrameTimes empty;
    FrameTimes game;
    for (int launch = 0; launch < LAUNCHES; ++launch) {
        empty.add(timeToShow("velquist-empty-window", 1, display));
        game.add(timeToShow("velquist", COLORS_OF_A_PICTURE, display));
    }
    report("first_frame_ms", game.percentile(50).count());
    report("first_frame_vs_empty_window", game.percentile(50) / empty.percentile(50));
}

/// Leaves a stored login, and an account that may enter every world and holds positions.
void preparePlayer(const std::string& dataFolder) {
    constexpr int LONG_TERM_TECH = 6;
    standin::StandinServer server({.dataDirectory = dataFolder});
    standin::Controls controls = server.controls(QDateTime::currentMSecsSinceEpoch());
    const int account = controls.accountIdFor(standin::SOCIAL_ACCOUNT, standin::socialPlayer().socialId);
    controls.setLevel(account, 10);
    for (const int id : standin::instrumentIdsOf(LONG_TERM_TECH))
        controls.givePosition(account, id, 500);

    LocalStore::setFolder(dataFolder);
    standin::LocalSocial::storeLogin();
    LocalStore("mergeAccounts").set("hasMerge", true);
    LocalStore("lastConnectType").set("appType", 1);
    resetGlobals();
}

/// A run of velquist-visitor on a display of its own.
class Visit {
public:
    explicit Visit(const QString& script, const QStringList& options = {}) {
        preparePlayer(m_visitor.dataFolder());
        QProcessEnvironment environment = m_display.environment();
        environment.insert("VELQUIST_VISIT", script);
        m_visitor.setProcessEnvironment(environment);
        m_visitor.setArguments(m_visitor.arguments() + options);
        m_visitor.start();
    }

    /// Waits for its end, and throws when it failed.
    double figure() {
        m_visitor.waitForFinished(PATIENCE_MS);
        bool isNumber = false;
        const double figure = m_visitor.readAllStandardOutput().toDouble(&isNumber);
        if (!isNumber)
            throw Error("The visit failed: " + m_visitor.readAllStandardError().toStdString());
        return figure;
    }

private:
    VirtualDisplay m_display{SCREEN};
    Program m_visitor{"velquist-visitor", {}};
};

// These take real time, so they run side by side.
TEST(RealWindow, IdleTimeAndMemory) {
    Visit deviceScreens("screens");
    Visit webScreens("screens", {"--web"});
    Visit logins("logins");
    Visit idle("idle");
    report("lobby_idle_cpu_percent", idle.figure());
    report("peak_memory_mb", std::max(deviceScreens.figure(), webScreens.figure()));
    report("memory_growth_percent", logins.figure());
}

} // namespace
} // namespace vq
