#include "standin/services/SocialPictures.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Globals.h"
#include "runtime/net/Http.h"
#include "standin/server/Pictures.h"

namespace vq::standin {

namespace {

// The name can never be looked up, so nothing for it leaves the machine.
constexpr std::string_view ADDRESS = "https://social.invalid/pictures/";
constexpr int NOT_FOUND = 404;

struct Carrier {
    bool isServing = false;
};

/// Over all runs of the process, as the real time that it measures.
Milliseconds timeServing{0};

void answer(const Ref<HttpExchange>& exchange) {
    const auto start = std::chrono::steady_clock::now();
    const std::string_view fileName = std::string_view(exchange->request().url).substr(ADDRESS.size());
    HttpReply reply = picture(fileName).value_or(HttpReply{.status = NOT_FOUND});
    timeServing += std::chrono::steady_clock::now() - start;
    exchange->finish(reply);
}

} // namespace

std::string SocialPictures::urlOf(std::string_view fileName) {
    return std::string(ADDRESS).append(fileName);
}

Milliseconds SocialPictures::servingTime() {
    return timeServing;
}

void SocialPictures::serve() {
    if (std::exchange(global<Carrier>().isServing, true))
        return;
    const HttpTransport next = httpTransport();
    setHttpTransport(detached([next](const Ref<HttpExchange>& exchange) {
        if (!exchange->request().url.starts_with(ADDRESS))
            return next(exchange);
        // A reply never arrives inside the call that sent it.
        post(detached([exchange] { answer(exchange); }));
    }));
}

} // namespace vq::standin
