/*
 * Starts the client in a desktop window. It reads the command line, opens Qt and then plays
 * against the server given by --server or, without one, against a built-in server in the same
 * process. Both ways meet in runGame(), which puts the root view on the stage of a window host and
 * runs that host. The options are read before Qt starts, so a wrong one ends the program without
 * needing a display, and the globals are reset while the Qt application still exists.
 */
#include "app/Velquist_Mobile_Android.h"
#include "core/Logger.h"
#include "core/config/Config.h"
#include "runtime/art/Picture.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Heap.h"
#include "runtime/base/Resources.h"
#include "runtime/host/Options.h"
#include "runtime/host/WindowHost.h"
#include "runtime/net/HttpMessage.h"
#include "runtime/storage/LocalStore.h"
#include "standin/server/CommandLine.h"
#include "standin/server/HttpListener.h"
#include "standin/server/StandinServer.h"
#include "standin/services/Services.h"

#include <QGuiApplication>
#include <QIcon>
#include <csignal>
#include <cstdlib>
#include <fmt/core.h>

namespace {

using namespace vq;

constexpr int MIN_SCREEN_SIDE = 200;
constexpr int MAX_SCREEN_SIDE = 8192;
constexpr const char* NO_DISPLAY = "velquist: there is no display to open a window on";

// What the command line decides. An empty server selects the built-in one, and an empty data
// folder or a missing size is replaced by a default later.
struct Launch {
    std::string server;
    std::string clientsFolder = standin::CLIENTS_PATH;
    std::string dataFolder;
    std::optional<Size> screenSize;
    int logLevel = Logger::ERROR;
    standin::ServerOptions standin;
};

std::optional<Size> readSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char rest = 0;
    const auto isSide = [](int side) { return side >= MIN_SCREEN_SIDE && side <= MAX_SCREEN_SIDE; };
    // The trailing character must stay unread: "1280x720p" yields three values and is refused.
    // Five digits at most keep a number from overflowing, and "720x1280" passes but comes out as
    // 1280 by 720.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || !isSide(width) || !isSide(height))
        return std::nullopt;
    // The game is played in landscape.
    return Size{static_cast<double>(std::max(width, height)), static_cast<double>(std::min(width, height))};
}

// A returned value is the exit code to stop with; no value means that the game should start.
std::optional<int> readCommandLine(int argc, char** argv, Launch& launch) {
    Options options("velquist", "A social stock-trading game. It plays against a built-in stand-in server unless "
                                "--server names another.");
    options.add("--size", "WxH", "the size of the screen, such as 1280x720",
                [&](const std::string& text) { return (launch.screenSize = readSize(text)).has_value(); });
    options.addText("--data-dir", "DIR", "where the login, the options and the stand-in's accounts are kept",
                    launch.dataFolder);
    options.add("--server", "URL", "the server to play against", [&](const std::string& url) {
        // Cuts closing slashes, since the client folder appended later begins with one. For a text
        // of slashes only, the search finds nothing and adding 1 wraps to 0, which leaves an empty
        // string.
        launch.server = url.substr(0, url.find_last_not_of('/') + 1);
        return isWebAddress(url);
    });
    options.add("--clients-folder", "PATH", "where that server keeps the client folders (/clients)",
                [&](const std::string& path) { return (launch.clientsFolder = path).starts_with('/'); });
    standin::addEnvironmentOptions(options, launch.standin);
    options.addNumber("--log-level", "0 logs everything, 3 errors only (3)", launch.logLevel, Logger::LOG,
                      Logger::ERROR);
    return options.parse(argc, argv);
}

/// Stands in for Qt's own handler while the display is opened, where a failure would abort the program.
void exitWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt aborts once a handler returns from a fatal message, so the process leaves from here,
    // without running destructors.
    fmt::print(stderr, "{}\n", type == QtFatalMsg ? NO_DISPLAY : message.toStdString());
    if (type == QtFatalMsg)
        std::_Exit(EXIT_FAILURE);
}

QIcon applicationIcon() {
    constexpr int DENSITY = 2;
    QPixmap picture;
    picture.loadFromData(QByteArray::fromStdString(renderPicturePng(resource("assets/art/app/appIcon.svg"), DENSITY)));
    return picture;
}

void runGame(const Launch& launch) {
    Logger::setLogLevel(launch.logLevel);
    // Must come before the root view is made, as that reads the stored login from this folder.
    LocalStore::setFolder(launch.dataFolder);
    // The billing service starts before the environment file has arrived, so its key comes with the launch.
    Config::Instance().addValue(Config::KEY_BILLING_PUBLIC_KEY, qgetenv("VELQUIST_BILLING_PUBLIC_KEY").toStdString());

    const auto host = make<WindowHost>("Velquist", launch.screenSize.value_or(WindowHost::defaultScreenSize()));
    host->realTime().runTurn([&] {
        standin::installDeviceServices();
        host->stage().addChild(make<Velquist_Mobile_Android>(launch.server, launch.clientsFolder));
    });
    // The icon and the sound card take a while, and the start screen needs neither.
    host->realTime().runUntil([&] { return host->hasShownFrame(); }, 1s);
    QGuiApplication::setWindowIcon(applicationIcon());
    openAudioOutput();
    host->run();
}

// Takes its own copy of the launch, because the address to play against is known only once the
// listener exists.
void runAgainstStandin(Launch launch) {
    launch.standin.dataDirectory = launch.dataFolder;
    // Declared before the listener that refers to it, so it is destroyed after it.
    standin::StandinServer server(launch.standin);
    const standin::HttpListener listener(server);
    launch.server = listener.url();
    runGame(launch);
    resetGlobals(); // Closes the client's connections, which the listener would wait for.
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// Qt's connection to the desktop's message bus is never freed.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker looks this function up by name and ignores leaks whose stack matches the
    // pattern.
    return "leak:libdbus-1";
}
#endif

int main(int argc, char** argv) {
    Launch launch;
    if (const auto exitCode = readCommandLine(argc, argv, launch))
        return *exitCode;
    // Checked before Qt tries to connect. A platform named in QT_QPA_PLATFORM counts too, as some,
    // such as "offscreen", need no display.
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty() && qgetenv("QT_QPA_PLATFORM").isEmpty()) {
        fmt::print(stderr, "{}\n", NO_DISPLAY);
        return 1;
    }

    keepHeapSmall();
    // Writing to a connection that the other side has closed then returns an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Qt keeps a reference to this count, so it has to live as long as the application. A count of
    // 1 hides the game's own options from Qt.
    int qtArgumentCount = 1;
    qInstallMessageHandler(exitWithoutDisplay);
    const QGuiApplication application(qtArgumentCount, argv);
    // Gives messages back to Qt's own handler once the display is open.
    qInstallMessageHandler(nullptr);
    if (launch.dataFolder.empty())
        launch.dataFolder = defaultDataFolder();

    int exitCode = 0;
    try {
        if (!makePrivateFolder(launch.dataFolder))
            throw std::runtime_error("cannot make the folder " + launch.dataFolder);
        if (launch.server.empty())
            runAgainstStandin(launch);
        else
            runGame(launch);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velquist: {}\n", error.what());
        exitCode = 1;
    }
    // Needed for runGame() and for a start that failed; after the built-in server it runs a second
    // time.
    resetGlobals();
    return exitCode;
}
