/*
 * Sends composite requests to a scripted server and checks how one reply is shared out among the
 * members and the wrapper. Results of the members land in `outcomes`, those of wrappers built by
 * `batch()` in `whole`, so a test can tell the two levels apart. Server replies are scripted
 * before settle() runs, and the expectations follow it.
 */
#include "core/Probes.h"

namespace vq {

namespace {

using testing::ElementsAre;

class Batch : public ProbeTest {
protected:
    // Takes `propagate` before `lazy`, while the wrapper's constructor wants them the other way
    // round.
    Ref<SrvCompositeActionWrapper> batch(const ActionList& members, Propagate propagate = Propagate::Yes,
                                         Lazy lazy = Lazy::No) {
        return make<SrvCompositeActionWrapper>(members, whole.success(), whole.error(), lazy, propagate);
    }

    Outcomes whole;
};

// The refusal of member 2 stays with that member: the whole still succeeds, its result keyed by
// request name and without the failed part.
TEST_F(Batch, AWrapperHandsEachMemberItsPart) {
    server.fail(2, 700);
    const auto first = lazy(1);
    const auto sent = batch({first, lazy(2), lazy<OtherProbeRequest>(3)});
    settle();

    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"n":1})"), json(R"({"n":3})")));
    ASSERT_EQ(outcomes.errors.size(), 1u);
    EXPECT_EQ(outcomes.errors[0].errorID(), 700);
    EXPECT_THAT(whole.results, ElementsAre(json(R"({"ProbeRequest":{"n":1},"OtherProbeRequest":{"n":3}})")));
    EXPECT_EQ(server.envelopes().at(0)["contentType"], 201);
    EXPECT_EQ(first->state(), "init");
    EXPECT_EQ(sent->toString(), "SrvCompositeActionWrapper (ProbeRequest,ProbeRequest,OtherProbeRequest)");
}

TEST_F(Batch, WithoutPropagationOneErrorFailsTheWhole) {
    server.fail(2, 700);
    const auto first = lazy(1);
    batch({first, lazy(2), lazy(3)}, Propagate::No);
    settle();

    EXPECT_THAT(whole.errorMessages(), ElementsAre("Subrequest Error"));
    EXPECT_TRUE(first->processed.empty());
    EXPECT_TRUE(outcomes.results.empty() && outcomes.errors.empty() && whole.results.empty());
}

TEST_F(Batch, NestsAndAFailedInnerOneSucceedsWithNull) {
    server.fail(3, 700);
    const auto good = batch({lazy(1), lazy<OtherProbeRequest>(2)}, Propagate::No, Lazy::Yes);
    const auto bad = batch({lazy(1), lazy(3)}, Propagate::No, Lazy::Yes);
    // Built without callbacks, so `whole` receives just the two inner batches: the joined parts of
    // `good`, then null for `bad`.
    make<SrvCompositeActionWrapper>(ActionList{good, bad, lazy(2)});
    settle();

    EXPECT_THAT(whole.results, ElementsAre(json(R"({"ProbeRequest":{"n":1},"OtherProbeRequest":{"n":2}})"), Value()));
    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"n":2})")));
}

// `busy` is already on its way, so type 1 reaches the server once, and the batch brings 2 and 3.
TEST_F(Batch, BusyAndDisposedMembersLeaveTheOthersTheirParts) {
    server.hold();
    const auto busy = send(1);
    const auto disposedInFlight = lazy(2);
    batch({busy, disposedInFlight, lazy(3)});
    disposedInFlight->dispose();
    server.releaseOne(1);
    settle();

    EXPECT_THAT(server.types(), ElementsAre(1, 2, 3));
    EXPECT_TRUE(disposedInFlight->processed.empty());
    EXPECT_THAT(outcomes.results, ElementsAre(json(R"({"n":3})")));
}

TEST_F(Batch, MayBeDisposedByAMember) {
    const auto first = lazy(1);
    // Held weakly, so the callback stored in a member does not keep the wrapper alive.
    const Weak<SrvBaseAction> sent = batch({first, lazy(2)});
    first->setSucsessCB(detached([sent] { sent->dispose(); }));
    settle();
    EXPECT_TRUE(outcomes.results.empty() && whole.results.empty() && whole.errors.empty());
}

TEST_F(Batch, BearsRepliesOfTheWrongShape) {
    server.answerNext({.body = R"({"responseCode":300})"});
    batch({lazy(1)});
    // Four parts for three members: the surplus "extra" reaches nobody, and a null response counts
    // as a success with a null value.
    server.answerNext({.body = R"({"response":[7,{"responseCode":301},{"response":null},{"response":"extra"}]})"});
    batch({lazy(1), lazy(2), lazy(3)});
    server.answerNext({.body = R"({"response":[]})"});
    batch({lazy(1)});
    settle();

    EXPECT_THAT(whole.errorMessages(), ElementsAre("Malformed batch reply"));
    EXPECT_EQ(whole.results.size(), 2u);
    EXPECT_THAT(outcomes.errorMessages(), ElementsAre("Malformed reply", "Malformed reply"));
    EXPECT_THAT(outcomes.results, ElementsAre(Value()));
}

} // namespace

} // namespace vq
