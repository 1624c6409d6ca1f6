/*
 * Tests the base of the runtime: object lifetime, event dispatch, the loop with its simulated
 * clock, timers and tweens. A small node counts its calls and carries two numbers, so that one
 * object can serve as listener, event target and tween target. Each test sets something up,
 * advances the simulated time and reads the counters. Objects are freed between turns of the loop,
 * so a test that drops one has to advance, if only by 0 ms, before it is gone.
 */
#include "runtime/base/Error.h"
#include "runtime/base/EventDispatcher.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Loop.h"
#include "runtime/base/Timer.h"
#include "runtime/tween/Tween.h"

#include <gmock/gmock.h>

namespace vq {
namespace {

struct Node : EventDispatcher {
    // Weak, so that a child does not keep its parent alive. Events bubble along this link through
    // eventParent.
    Weak<Node> parent;
    int calls = 0;
    double level = 0;
    double other = 0;

    void count() { ++calls; }
    // Posts itself again on each call, so the loop has something due at the same moment without
    // end.
    void spin() {
        ++calls;
        post({this, &Node::spin});
    }
    double getLevel() const { return level; }
    void setLevel(double value) { level = value; }
    double getOther() const { return other; }
    void setOther(double value) { other = value; }
    EventDispatcher* eventParent() const override { return parent; }
};

// Names a getter and setter pair for the tweens. Two of them on one object show that tweens
// compete for single properties and not for the whole target.
constexpr Property LEVEL = property<&Node::getLevel, &Node::setLevel>;
constexpr Property OTHER = property<&Node::getOther, &Node::setOther>;

class Base : public testing::Test {
protected:
    // The node is let go before the reset, so that nothing should be left alive. A test whose
    // objects hold each other in a ring fails here.
    void TearDown() override {
        node = nullptr;
        resetGlobals();
        EXPECT_EQ(Object::liveCount(), 0u);
    }
    // Time is simulated and counted on from the loop's present moment, so the tests do not wait.
    static void advance(Milliseconds time) { loop().simulateUntil(loop().now() + time); }
    Task counting() { return {node, &Node::count}; }

    Ref<Node> node = make<Node>();
};

TEST_F(Base, AnObjectIsFreedBetweenTurnsUnlessItIsHeldAgain) {
    const Weak<Node> weak = node;
    node = nullptr;
    // The last Ref is gone, but the object still stands until the loop's next turn, and locking
    // the weak pointer takes it up again.
    node = weak.lock();
    advance(0ms);
    EXPECT_TRUE(weak);

    node = nullptr;
    EXPECT_TRUE(weak);
    advance(0ms);
    EXPECT_FALSE(weak);
    // Using a weak pointer to a freed object throws and does not read stale memory.
    EXPECT_THROW(weak->count(), Error);
}

TEST_F(Base, RetiringStopsCallbacksTimersAndTweens) {
    auto source = make<Node>();
    // The node takes part in each role: owner of a listener, target of events, owner of a timer's
    // and a delayed callback, and target of a tween. Retiring has to end them all, though a Ref
    // still holds the node.
    source->addEventListener("ping", {node, &Node::count});
    node->addEventListener(Event::ENTER_FRAME, {source, &Node::count});
    Timer timer(10ms, counting());
    timer.start();
    after(10ms, counting());
    tween(*node).to(LEVEL, 1).seconds(1).then({source, &Node::count});

    node->retire();
    source->dispatchEvent(Event("ping"));
    advance(2s);
    // None of the three can be negative here, so a sum of zero means that no callback ran and the
    // level did not move.
    EXPECT_EQ(node->calls + source->calls + node->level, 0);
    EXPECT_EQ(loop().pendingCount(), 0);
}

TEST_F(Base, AHeldCallbackKeepsItsOwnerOnlyUntilItHasRun) {
    const Weak<Node> weak = node;
    // The held task is the one thing that keeps the node once the test lets go. After its run it
    // drops the node, although the task itself lives on to the end of the test.
    const Task task = held(node.get(), &Node::count);
    node = nullptr;
    advance(1s);
    task();
    EXPECT_EQ(weak->calls, 1);
    advance(0ms);
    EXPECT_FALSE(weak);
}

TEST_F(Base, EventsBubbleAlongAFixedPathUntilStopped) {
    auto child = make<Node>();
    auto root = make<Node>();
    child->parent = node;
    node->parent = root;
    // Cuts the link while the event is under way. The path was fixed at the start, so the event
    // still reaches the node.
    child->addEventListener("ping", detached([&] { child->parent = nullptr; }));
    node->addEventListener("ping", detached([&](Event& event) {
                               EXPECT_EQ(event.target(), child);
                               event.stopPropagation();
                           }));
    node->addEventListener("ping", {node, &Node::count});
    // The same owner and method a second time adds nothing, hence one call below. Stopping
    // propagation still lets this node's other listeners run, and only the root is left out.
    node->addEventListener("ping", {node, &Node::count});
    root->addEventListener("ping", {root, &Node::count});

    child->dispatchEvent(Event("ping", Bubbles::Yes));
    EXPECT_EQ(node->calls, 1);
    EXPECT_EQ(root->calls, 0);

    // A listener built anew from the same owner and method is equal to the one that was added, so
    // it need not be kept for the removal.
    root->removeEventListener("ping", {root, &Node::count});
    EXPECT_FALSE(root->hasEventListener("ping"));
}

TEST_F(Base, ListenersAreFixedWhenTheEventReachesTheirNodeAndCanBeCutShort) {
    auto child = make<Node>();
    child->parent = node;
    const Listener countOnChild{child, &Node::count};
    child->addEventListener("ping", detached([&] {
                                // Added while the child's own listeners run, so it waits for the
                                // next event. The one added to the node counts at once, as the
                                // event has not got there yet.
                                child->addEventListener("ping", countOnChild);
                                node->addEventListener("ping", {node, &Node::count});
                            }));
    child->dispatchEvent(Event("ping", Bubbles::Yes));
    EXPECT_EQ(child->calls, 0);
    EXPECT_EQ(node->calls, 1);

    // Taken off and added again to put it behind the listener that cuts the event short. Neither
    // it nor the node is reached then, so both counts stay as they were.
    child->removeEventListener("ping", countOnChild);
    child->addEventListener("ping", detached([](Event& event) { event.stopImmediatePropagation(); }));
    child->addEventListener("ping", countOnChild);
    child->dispatchEvent(Event("ping", Bubbles::Yes));
    EXPECT_EQ(child->calls, 0);
    EXPECT_EQ(node->calls, 1);
}

TEST_F(Base, AListenerEndsWithItsOwner) {
    auto owner = make<Node>();
    int calls = 0;
    node->addEventListener("ping", {owner, [&calls] { ++calls; }});
    node->addEventListener(Event::ENTER_FRAME, {owner, &Node::count});
    owner = nullptr;
    advance(1s);

    node->dispatchEvent(Event("ping"));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(node->hasEventListener("ping"));
    // With its listener gone, the frame event must not keep the loop busy either.
    EXPECT_EQ(loop().pendingCount(), 0);
}

TEST_F(Base, FramesComeThirtyTimesASecondEvenWhenAListenerThrows) {
    int exceptions = 0;
    loop().setExceptionHandler(detached([&] { ++exceptions; }));
    auto thrower = make<Node>();
    // Added first, so it throws before the counting listener has its turn. Both counts come to 30
    // * 2 = 60, which shows that an exception ends neither the frame nor later ones.
    thrower->addEventListener(Event::ENTER_FRAME, detached([] { throw Error("oops"); }));
    node->addEventListener(Event::ENTER_FRAME, {node, &Node::count});
    advance(2s);
    EXPECT_EQ(node->calls, 60);
    EXPECT_EQ(exceptions, 60);
}

// A task that schedules itself at once for ever holds simulated time still: the loop breaks off and says what ran.
TEST_F(Base, ALivelockFailsAndNamesWhatItRan) {
    node->spin();
    try {
        advance(1s);
        ADD_FAILURE() << "the loop ran on";
    } catch (const Livelock& livelock) {
        EXPECT_THAT(livelock.what(), testing::HasSubstr("1000 x Node: void (Node::*)()"));
    }
    // The first call came from the test itself, before the loop ran; the rest are the loop's turns
    // up to its limit.
    EXPECT_EQ(node->calls, 1 + Loop::MOST_TURNS_AT_ONE_MOMENT);
    EXPECT_EQ(loop().now(), 0ms);
}

TEST_F(Base, ATimersCountSurvivesStopAndStart) {
    Timer timer(1s, counting(), 3);
    timer.onComplete(detached([&] { node->level = timer.currentCount(); }));
    timer.start();
    // One tick at 1 s, and half a second of the next interval is lost on stopping. After the
    // restart ticks come at 1 and 2 s, so 1999 ms bring just the second; had the half been kept,
    // there would be three.
    advance(1500ms);
    timer.stop();
    advance(5s);
    timer.start();
    advance(1999ms);
    EXPECT_EQ(node->calls, 2);
    advance(5s);
    // The completion callback wrote the count it saw, so the third tick was already counted when
    // it ran.
    EXPECT_EQ(node->level, 3);
    EXPECT_FALSE(timer.running());

    timer.start();
    advance(500ms);
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
    timer.start();
    advance(10s);
    EXPECT_EQ(node->calls, 6) << "a reset timer runs its whole count again";
}

TEST_F(Base, ATweenReadsItsStartAfterTheDelayAndLandsExactly) {
    tween(*node).to(LEVEL, 0.3).seconds(1).delay(1).ease(Ease::Linear).then(counting());
    // Set after the tween is made but within its delay. Halfway from 0.1 to 0.3 is 0.2; a start
    // read at creation would give 0.15.
    node->level = 0.1;
    advance(1500ms);
    EXPECT_NEAR(node->level, 0.2, 1e-9);
    advance(500ms);
    EXPECT_EQ(node->level, 0.3);
    EXPECT_EQ(node->calls, 1);

    // Without a duration the tween sets its value and completes at once, before the loop has
    // another turn.
    tween(*node).to(LEVEL, 7).then(counting());
    EXPECT_EQ(node->level, 7);
    EXPECT_EQ(node->calls, 2);
}

TEST_F(Base, ANewerTweenTakesOverPropertyByProperty) {
    // The second tween takes the level, but the first keeps the other property and so still
    // completes.
    tween(*node).to(LEVEL, 1).to(OTHER, 1).seconds(1).then(counting());
    tween(*node).to(LEVEL, 5).seconds(0.5);
    advance(1s);
    EXPECT_EQ(node->level, 5);
    EXPECT_EQ(node->other, 1);
    EXPECT_EQ(node->calls, 1);

    tween(*node).to(LEVEL, 0).seconds(1).then(counting());
    // Takes the level over only when its delay ends. The first tween then has nothing left to move
    // and is dropped without its callback.
    tween(*node).to(LEVEL, 9).seconds(0.1).delay(0.5);
    advance(2s);
    EXPECT_EQ(node->level, 9);
    EXPECT_EQ(node->calls, 1) << "the loser does not complete";

    // Made first but starting second: it begins at 1 s, just as the thirty frames of the next one
    // end. Nothing overlaps, so both complete.
    tween(*node).to(LEVEL, 2).seconds(1).delay(1).then(counting());
    tween(*node).to(LEVEL, 1).frames(30).then(counting());
    advance(2s);
    EXPECT_EQ(node->level, 2);
    EXPECT_EQ(node->calls, 3) << "tweens that follow each other both run";
}

TEST_F(Base, TweensStepInOrderOfCreationAndStartWhenTheirDelayEnds) {
    std::vector<std::string> log;
    const auto note = [&log](const char* text) { return detached([&log, text] { log.push_back(text); }); };
    const auto other = make<Node>();
    // Begins after b, at 0.05 s, yet steps before it in each shared frame because it was made
    // first. The log shows sixty steps a second: b updates six times in 0.1 s, and a seven times,
    // as it also updates in the frame in which it starts.
    tween(*node).to(LEVEL, 1).seconds(0.1).delay(0.05).onStart(note("start a")).onUpdate(note("a")).then(note("end a"));
    tween(*other).to(LEVEL, 1).seconds(0.1).onStart(note("start b")).onUpdate(note("b")).then(note("end b"));
    advance(1s);
    EXPECT_THAT(log, testing::ElementsAre("start b", "b", "b", "start a", "a", "b", "a", "b", "a", "b", "a", "b",
                                          "end b", "a", "a", "a", "end a"));

    log.clear();
    tween(*node).to(LEVEL, 2).to(OTHER, 2).seconds(1).ease(Ease::Linear).then(note("end"));
    advance(500ms);
    removeTweens(*node);
    advance(1s);
    // The level went from 1 towards 2 and the other number from 0 towards 2, so halfway they stand
    // at 1.5 and 1. Removing the tweens leaves the values there and runs no callback.
    EXPECT_EQ(node->level, 1.5);
    EXPECT_EQ(node->other, 1);
    EXPECT_THAT(log, testing::ElementsAre());
}

TEST_F(Base, ATweenWhoseStepsThrowStillEnds) {
    loop().setExceptionHandler(detached([] {}));
    tween(*node).to(LEVEL, 1).seconds(1).onUpdate(detached([] { throw Error("Broken"); }));
    advance(2s);
    // The throwing update must not leave the tween in the list, where it would throw again on
    // later frames.
    EXPECT_EQ(tweenCount(), 0);
}

TEST_F(Base, ATweenEndsWithItsTargetOrWhenRemoved) {
    // Nothing but the tween refers to this node, and that does not keep it alive. The callback's
    // owner lives on, so a count of 0 shows that the tween ended without completing.
    tween(*make<Node>()).to(LEVEL, 1).seconds(1).then(counting());
    tween(*node).to(LEVEL, 1).to(OTHER, 1).seconds(1);
    removeTweens(*node, LEVEL);
    advance(1s);
    EXPECT_EQ(node->level + node->calls, 0);
    EXPECT_EQ(node->other, 1);
    EXPECT_EQ(tweenCount(), 0);
}

} // namespace
} // namespace vq
