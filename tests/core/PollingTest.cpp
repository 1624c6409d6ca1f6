/*
 * Drives the polling engine with probe requests on a clock that the tests move, and reads the
 * server's log to see what was sent. The engine ticks every two seconds and sends the requests due
 * at a tick in one batch; an interval is a number of ticks. Holding, dropping or failing replies
 * shows what becomes of batches still on their way.
 */
#include "core/Probes.h"
#include "core/protocol/SrvActionEngine.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Polling : public ProbeTest {
protected:
    Polling() {
        SrvActionEngine::setGlobalErrorHandler(global.error());
        SrvActionEngine::resume();
    }

    Ref<ProbeRequest> poll(int type, double interval) {
        const auto request = lazy(type);
        SrvActionEngine::addAction(request, interval);
        return request;
    }

    std::vector<int> sentIn(Milliseconds time) {
        server.clearLog();
        advance(time);
        return server.types();
    }

    Outcomes global;
};

TEST_F(Polling, IntervalsCountTicksWhichSurviveAPause) {
    poll(1, 0.5);
    poll(2, 2);
    EXPECT_THAT(sentIn(2s), ElementsAre(1));
    // Due ticks follow the engine's own count, not the time of adding: type 3, added after tick 1,
    // goes at tick 3. Resuming starts a full two seconds again, so the second spent before the
    // pause is lost.
    poll(3, 3);
    EXPECT_THAT(sentIn(2s), ElementsAre(1, 2));
    EXPECT_EQ(server.envelopes().size(), 1u);

    advance(1s);
    SrvActionEngine::pause();
    EXPECT_THAT(sentIn(5s), IsEmpty());
    SrvActionEngine::resume();
    EXPECT_THAT(sentIn(1999ms), IsEmpty());
    EXPECT_THAT(sentIn(1ms), ElementsAre(1, 3));
    EXPECT_EQ(outcomes.results.size(), 5u);
}

TEST_F(Polling, TakesOnlyLazyRequestsAndEachOnce) {
    EXPECT_THROW(SrvActionEngine::addAction(send(1), 1), Error);
    EXPECT_THROW(SrvActionEngine::addAction(poll(2, 1), 1), Error);
    SrvActionEngine::removeAction(nullptr);
}

TEST_F(Polling, ARequestThatIsBusyWaitsForItsNextDueTick) {
    server.hold();
    SrvActionEngine::addAction(lazy(1), 2, SendAtOnce::Yes);
    EXPECT_THAT(sentIn(4s), IsEmpty());
    server.release();
    // Tick 2 passed while the request was busy and is not made up at tick 3; its next due one is
    // tick 4.
    EXPECT_THAT(sentIn(2s), IsEmpty());
    EXPECT_THAT(sentIn(2s), ElementsAre(1));
}

// A board waits on its next read, so a reply that never comes must not keep the poll off the ticks for its time-out.
TEST_F(Polling, ARequestWhoseOwnReplyIsLostIsAskedAgainOnceOverdue) {
    server.hold();
    SrvActionEngine::addAction(lazy(1), 2, SendAtOnce::Yes);
    advance(4s);
    EXPECT_EQ(server.envelopes().size(), 1u) << "not doubled while its reply may still come";
    // This reaches tick 4 at eight seconds, before the request's own time-out of ten. The second
    // due tick that finds it unanswered sends it again, now within a batch.
    advance(4s);
    ASSERT_EQ(server.envelopes().size(), 2u);
    EXPECT_EQ(server.envelopes().back()["requestType"].toInt(), REQUEST_TYPE_MULTIPART);
    server.release();
    settle();
    EXPECT_EQ(outcomes.results.size(), 1u) << "only the batch's reply is heard";
    EXPECT_THAT(outcomes.errors, IsEmpty()) << "the exchange given up tells nobody";
}

TEST_F(Polling, AFailedBatchPutsBackThoseStillRegistered) {
    poll(1, 3);
    const auto removed = poll(2, 2);
    poll(3, 2);
    server.hold();
    server.dropNext();
    advance(5s);
    SrvActionEngine::removeAction(removed);
    server.release();

    // The failure at five seconds starts a new full tick. Type 3, put back from the failed batch,
    // then goes ahead of type 1, which is due at tick 3; type 2 was removed meanwhile.
    EXPECT_THAT(sentIn(1999ms), IsEmpty());
    EXPECT_THAT(sentIn(1ms), ElementsAre(3, 1));
    EXPECT_EQ(global.errors.size(), 1u);
    EXPECT_THAT(outcomes.errors, IsEmpty());
}

TEST_F(Polling, WhenAnOlderBatchFailsTheNewestIsGivenUp) {
    poll(1, 1);
    server.hold();
    server.dropNext();
    // Batches leave at two and four seconds. When the older one fails, the reply to the newer one
    // is ignored as well.
    advance(4s);
    server.release();
    settle();
    EXPECT_THAT(outcomes.results, IsEmpty());
    EXPECT_THAT(sentIn(2s), ElementsAre(1));
}

TEST_F(Polling, AFailureDoesNotRestartAPausedEngine) {
    poll(1, 1);
    server.hold();
    server.dropNext();
    advance(2s);
    SrvActionEngine::pause();
    server.release();
    EXPECT_THAT(sentIn(10s), IsEmpty());
    EXPECT_EQ(global.errors.size(), 1u);
}

TEST_F(Polling, BatchesFromBeforeALogoutNeitherAnswerNorFail) {
    const auto old = poll(1, 1);
    server.hold();
    server.failNext(REQUEST_TYPE_MULTIPART, RESPONSE_ERROR_SESSION_LOST);
    advance(4s);
    SrvActionEngine::removeAllActions();
    poll(2, 1);
    advance(2s);
    server.release();
    settle();

    EXPECT_THAT(global.errors, IsEmpty());
    EXPECT_THAT(old->processed, IsEmpty());
    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"n":2})")));
    EXPECT_THAT(sentIn(2s), ElementsAre(2));
}

TEST_F(Polling, AMemberRemovedInFlightIsSkippedInEveryBatch) {
    const auto first = poll(1, 1);
    const auto removed = poll(2, 1);
    poll(3, 1);
    // This runs while the first batch is being handed out, before type 2 gets its share. It also
    // replaces the callback that noted type 1's results, so the two left are type 3's, one per
    // batch.
    first->setSucsessCB(detached([removed] { SrvActionEngine::removeAction(removed); }));
    server.hold();
    advance(4s);
    server.release();
    settle();

    EXPECT_THAT(removed->processed, IsEmpty());
    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"n":3})"), json(R"({"n":3})")));
}

} // namespace

} // namespace vq
