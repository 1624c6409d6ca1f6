/*
 * Sends each line to one process-wide sink, or to standard error while none is set; redirecting to
 * an empty handler restores that.
 */
#include "runtime/base/DebugOutput.h"

#include "runtime/base/Globals.h"

#include <cstdio>

namespace vq {

namespace {

struct Redirection {
    Handler<const std::string&> sink;
};

} // namespace

void debugOutput(const std::string& line) {
    if (const auto& sink = global<Redirection>().sink)
        sink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void redirectDebugOutput(const Handler<const std::string&>& sink) {
    global<Redirection>().sink = sink;
}

} // namespace vq
