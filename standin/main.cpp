/*
 * Reads the command line into server options and a port, then runs the HTTP server until SIGINT or
 * SIGTERM arrives. The main thread prepares signals, Qt and the listener in that order, and then
 * sleeps in serve() while requests are answered elsewhere. An exception on the way up is printed
 * to stderr and becomes exit code 1.
 */
#include "runtime/host/Options.h"
#include "standin/server/CommandLine.h"
#include "standin/server/HttpListener.h"
#include "standin/server/StandinServer.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

using namespace vq::standin;

constexpr int DEFAULT_PORT = 8642;
constexpr int HIGHEST_PORT = 65535;

/// Threads inherit the blocked signals, so this must come before any is started.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

void serve(const ServerOptions& options, int port, const sigset_t& stopSignals) {
    StandinServer server(options);
    const HttpListener listener(server, port);
    std::printf("Serving on %s\n", listener.url().c_str());
    // Text sent to a pipe is buffered, so without the flush a program waiting for this address
    // might see nothing until exit.
    std::fflush(stdout);
    int received = 0;
    // Returns when a blocked signal is pending. Leaving the scope then destroys the listener first
    // and the server that it was built on second.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    int port = DEFAULT_PORT;
    vq::Options commandLine("velquist-standin", "A local stand-in for the servers of Velquist, on 127.0.0.1.");
    commandLine.addNumber("--port", "the port to listen on; 0 takes a free one", port, 0, HIGHEST_PORT);
    commandLine.addText("--data-dir", "DIR", "where accounts are kept; without it, in memory", options.dataDirectory);
    commandLine.add("--public-url", "URL", "the address that clients are told to use", [&](const std::string& url) {
        options.publicUrl = url;
        return vq::isWebAddress(url);
    });
    addEnvironmentOptions(commandLine, options);
    if (const auto exitCode = commandLine.parse(argc, argv))
        return *exitCode;

    const sigset_t stopSignals = blockStopSignals();
    // Drawing the pictures needs Qt's typefaces, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable while this object is constructed, so the variable has to be
    // set by now.
    const QGuiApplication application(argc, argv);
    try {
        serve(options, port, stopSignals);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velquist-standin: %s\n", error.what());
        return 1;
    }
    return 0;
}
