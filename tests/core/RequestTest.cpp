/*
 * Follows single requests from sending to their one success or error callback, and checks what
 * they leave in the state, the wire and the log. A request is sent at once or made lazy and sent
 * later; the scripted server then answers, holds, drops or fails it while the test moves the
 * clock. The outcomes collect what the callbacks were given, so a lost, late or second callback
 * shows up in their counts.
 */
#include "core/Logger.h"
#include "core/Probes.h"
#include "core/bridges/SystemAndroid.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/stats/URecorderWrapper.h"
#include "standin/services/LocalDeviceId.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Request = ProbeTest;

TEST_F(Request, OneThatNobodyHoldsGetsItsReplyAndIsThenFreed) {
    server.hold();
    // The reference is weak, so the test does not keep the request alive itself. The request must
    // last while its reply is held and be gone after it; running the clock past the time-out also
    // shows that no error follows the result.
    const Weak<ProbeRequest> request = send(1);
    advance(5s);
    EXPECT_EQ(request->state(), "busy");
    server.release();
    advance(20s);
    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"n":1})")));
    EXPECT_TRUE(outcomes.errors.empty());
    EXPECT_FALSE(request);
}

TEST_F(Request, EachShapeOfReplyEndsInExactlyOneCallback) {
    struct Case {
        const char* body;
        const char* outcome;
    };
    // Success does not hang on the code alone: without a code, or with 999, a response is still
    // accepted. A missing or null response becomes an empty record, and an empty list passes, but
    // a response of 0 counts as no result and fails. Code 301 takes its message and number from
    // the error record and is malformed without one.
    for (const auto& [body, outcome] : std::initializer_list<Case>{
             {R"({"responseCode":300})", "{}"},
             {R"({"responseCode":300,"response":null})", "{}"},
             {R"({"response":[]})", "[]"},
             {R"({"responseCode":999,"response":5})", "5"},
             {R"({"responseCode":300,"response":0})", "Error proccessing reqest 0"},
             {R"({"responseCode":301,"error":{"code":700,"message":"No coins"}})", "No coins 700"},
             {R"({"responseCode":301})", "Malformed reply 0"},
             {"[1]", "Malformed reply 0"},
             {"null", "Malformed reply 0"},
             {"<html>", "JSON mal formated 0"}}) {
        outcomes = {};
        server.answerNext({.body = body});
        const auto request = send(1);
        // Twice the time-out of ten seconds, so that a time-out firing after the reply would be
        // counted as a second callback.
        advance(20s);
        ASSERT_EQ(outcomes.results.size() + outcomes.errors.size(), 1u) << body;
        const bool failed = outcomes.results.empty();
        EXPECT_EQ(failed ? fmt::format("{} {}", outcomes.errors[0].message(), outcomes.errors[0].errorID())
                         : toJson(outcomes.results[0]),
                  outcome);
        EXPECT_EQ(request->state(), failed ? "error" : "success") << body;
    }
}

TEST_F(Request, AReplyRecordOfAHundredThousandKeysIsReadWithoutAWalkOverItPerKey) {
    constexpr int HALF = 50'000;
    std::string record;
    for (int key = 0; key < HALF; ++key) // Ids from the largest down, which each go first, and named keys.
        record += fmt::format(R"({}"{}":{},"k{}":{})", key ? "," : "", HALF - key, key, key, key);
    server.answerNext({.body = R"({"responseCode":300,"response":{)" + record + "}}"});
    const std::size_t walkedBefore = Value::walkedEntries();
    send(1);
    settle();

    ASSERT_EQ(outcomes.results.size(), 1u);
    const Value& reply = outcomes.results[0];
    ASSERT_EQ(reply.size(), 2 * HALF);
    // The record has 100,000 keys, so one walk per key would pass this budget of 50,000 entries
    // many times over.
    EXPECT_LE(Value::walkedEntries() - walkedBefore, std::size_t{HALF}) << "some key was found by walking the record";
    const std::vector<Value::Entry> entries = reply.entries();
    // Ids come first in rising order, although they were written falling and mixed with names; the
    // named keys follow in the order of writing.
    EXPECT_EQ(entries.front().key, "1");
    EXPECT_EQ(entries[HALF - 1].key, std::to_string(HALF));
    EXPECT_EQ(entries[HALF].key, "k0");
    EXPECT_EQ(entries.back().key, fmt::format("k{}", HALF - 1));
    // Id 7 was written when key was 49,993, which is therefore its value.
    EXPECT_EQ(reply[7], HALF - 7);
    EXPECT_EQ(reply["7"], reply[7]);
    EXPECT_EQ(reply["k7"], 7);
}

TEST_F(Request, AnErrorReplyCarriesTheEnvelopeAndWhatTheHookAdded) {
    server.fail(1, 707);
    // The error is copied out because the callback gets it by reference. The cast to a reference
    // throws if the error is of another type, so a plain Error cannot slip through.
    SrvBaseActionError seen;
    const ErrorCallback onError =
        detached([&](const Error& error) { seen = dynamic_cast<const SrvBaseActionError&>(error); });
    make<ProbeRequest>(1, nullptr, onError, Lazy::No, json(R"({"toId":7})"));
    settle();
    EXPECT_EQ(seen.requestData["requestData"]["toId"], 7);
    EXPECT_EQ(seen.extraData["seen"], true);
}

TEST_F(Request, ATimeOutAndABrokenExchangeFailWithoutACode) {
    SrvBaseAction::setLogErrors(true);
    server.dropNext();
    send(1);
    server.hold();
    const auto request = send(1);
    // At 9,999 ms only the dropped exchange has failed; one millisecond more times out the held
    // one. Its reply is released after that and must not turn up as a result.
    advance(9999ms);
    EXPECT_EQ(outcomes.errors.size(), 1u);
    advance(1ms);
    server.release();
    settle();

    ASSERT_EQ(outcomes.errors.size(), 2u);
    EXPECT_EQ(outcomes.errors[0].errorID(), 0);
    EXPECT_TRUE(outcomes.results.empty());
    EXPECT_EQ(request->state(), "error");
    EXPECT_TRUE(logged("[ERROR] Error: Request Timeout reached action type : ProbeRequest"));
}

TEST_F(Request, SendingAgainOrCancellingDropsTheEarlierReply) {
    server.hold();
    const auto resent = send(1);
    advance(8s);
    // Sending again restarts the time-out. The first exchange would have run out at ten seconds,
    // but at sixteen the request is only eight seconds into its second one and still gets its
    // reply.
    resent->send();
    const auto cancelled = send(2);
    cancelled->cancel();
    advance(8s);
    server.release();
    settle();
    EXPECT_EQ(outcomes.results.size(), 1u);
    EXPECT_TRUE(outcomes.errors.empty());
    EXPECT_EQ(cancelled->state(), "init");

    cancelled->send();
    settle();
    EXPECT_EQ(outcomes.results.size(), 2u);
}

TEST_F(Request, MayBeDisposedInsideItsOwnCallbackAndThenStaysSo) {
    Ref<ProbeRequest> request = lazy(1);
    // The note is read after dispose, so the running callback has to keep its captures until it
    // returns, even though the request has let go of it.
    request->setSucsessCB(detached([&request, note = std::string(64, 'x'), this] {
        request->dispose();
        outcomes.results.push_back(note);
    }));
    settle();
    EXPECT_TRUE(server.envelopes().empty());

    request->send();
    settle();
    request->cancel();
    request->send();
    EXPECT_EQ(outcomes.results.size(), 1u);
    EXPECT_EQ(request->state(), "disposed");
    EXPECT_EQ(server.count(1), 1);
}

TEST_F(Request, NeedsAGatewayAndKeepsTheOneItWasMadeWith) {
    const auto request = lazy(1);
    SrvBaseAction::setGatewayURL("");
    EXPECT_THROW(lazy(1), Error);
    // The gateway was taken when the request was made, so clearing the URL stops new requests but
    // not this one.
    request->send();
    EXPECT_EQ(server.count(1), 1);
}

TEST_F(Request, NoLogLineHoldsACredentialThoughTheWireDoes) {
    Logger::setLogLevel(Logger::LOG);
    SrvBaseAction::setLogRequest(true);
    deviceServices().deviceId = make<standin::LocalDeviceId>();
    const std::string deviceId = make<SystemAndroid>()->getUDID();
    SrvBaseAction::setAuthToken("SECRET-session");
    Config::Instance().addSource(json(R"({"token":"SECRET-1","FAKE_TOKEN":"SECRET-2","CLARITICS_API_KEY":"SECRET-3",
        "FLURRY_API_KEY":"SECRET-4","BILLING_PUBLIC_KEY":"SECRET-5","USEITBETTER_PASSWORD":"SECRET-6",
        "friendById":{"1":{"extId":"SECRET-7"}},"LOCALE":"en_US"})"));

    const Value data = json(R"({"fbToken":"SECRET-a","extId":"SECRET-b","srcExtId":"SECRET-c","dstExtId":"SECRET-d"})");
    server.replyJson(1, R"({"authToken":"SECRET-e","rows":[{"extId":"SECRET-f","coins":5}]})");
    send(1, data);
    make<SrvCompositeActionWrapper>(ActionList{lazy(1, data)});
    settle();
    reportStep({"Users", "Old user", "User ID", 987654321}, Value::record({{"userID", "987654321"}}),
               "Portfolio/" + deviceId);
    URecorderWrapper::saveSessionAttributes("appID", "987654321");
    Logger::log(Config::Instance().dump());

    // Type 1 goes out twice, alone and inside the composite, and both times with its data
    // unchanged: masking belongs to the log and must not touch the values sent, handed to
    // callbacks or reported.
    EXPECT_THAT(server.requests(1), ElementsAre(data, data));
    EXPECT_EQ(outcomes.results.at(1)["authToken"], "SECRET-e");
    EXPECT_EQ(analytics().all(Service::Web, "Old user").at(0)["value"], 987654321);
    // These pieces have to be in the log. Without them the check below would also pass if nothing
    // were written, or if whole records were blanked instead of the fields concerned.
    for (const char* shown :
         {"[SERVER REQUEST] [ProbeRequest] {\"request\":", "\"coins\":5", "LOCALE = en_US", "User ID", "Portfolio/"})
        EXPECT_TRUE(logged(shown)) << shown;
    for (const std::string& hidden : {std::string("SECRET"), std::string("987654321"), deviceId})
        EXPECT_THAT(debugLines, testing::Each(testing::Not(HasSubstr(hidden))));
}

} // namespace

} // namespace vq
