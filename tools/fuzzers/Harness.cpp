/*
 * Finds harnesses by name and gives an input its own host and handlers. FreshProcess counts the
 * live objects and sets up, settle and paint drive the host, and the destructor takes everything
 * down and counts again.
 */
#include "tools/fuzzers/Harness.h"

#include "runtime/base/DebugOutput.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/net/Http.h"

#include <cstdio>
#include <cstdlib>

namespace vq::fuzz {

namespace {

/// Small, so that painting costs little beside the parsing.
constexpr Size SCREEN{480, 320};

} // namespace

void require(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", promise);
    std::abort();
}

const Harness* harnessNamed(std::string_view name) {
    // By reference, since the element's address is returned.
    for (const Harness& harness : harnesses()) {
        if (harness.name == name)
            return &harness;
    }
    return nullptr;
}

// Counted before the host is made, so the host's own objects must be gone at the end too.
FreshProcess::FreshProcess(std::string body) : m_objectsBefore(Object::liveCount()), m_body(std::move(body)) {
    m_host = make<HeadlessHost>(SCREEN);
    // An exception that reaches the loop is a fault, as it is in the tests.
    loop().setExceptionHandler(detached([](const std::exception& exception) {
        std::fprintf(stderr, "An exception reached the loop: %s\n", exception.what());
        std::abort();
    }));
    redirectDebugOutput(detached([](const std::string&) {}));
    // Reads m_body through this, so it may answer only while this object lives.
    setHttpTransport(detached([this](const Ref<HttpExchange>& exchange) { exchange->finish({.body = m_body}); }));
}

FreshProcess::~FreshProcess() {
    m_host = nullptr;
    resetGlobals();
    // Comes after the host and the globals are dropped, or what they hold would count as left
    // over. Fewer objects than before is accepted.
    require(Object::liveCount() <= m_objectsBefore, "no objects outlive the process that made them");
}

void FreshProcess::settle() {
    m_host->advance(std::chrono::seconds(1));
}

void FreshProcess::paint() {
    m_host->paint();
}

} // namespace vq::fuzz
