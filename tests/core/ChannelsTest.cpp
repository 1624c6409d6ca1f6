/*
 * Covers the channels through which parts of the game reach each other: event bus and dispatcher,
 * idle timers, view stack, shell, property stepper and the binding of two controls. Many of them
 * are reached through static calls, and the tests watch them by listening or by recording writes.
 * Time passes by advance(), so timer expectations are exact.
 */
#include "core/ActivityManager.h"
#include "core/ConstrainSliderAndList.h"
#include "core/Shell.h"
#include "core/TimeStepper.h"
#include "core/ViewStackManager.h"
#include "core/events/AppEventBus.h"
#include "core/events/AppEventDispatcher.h"
#include "runtime/base/Loop.h"
#include "support/HeadlessTest.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Channels : public HeadlessTest {
protected:
    // Writes name and data as one string, so "a1" says that callback a ran with the value 1.
    Callback note(const std::string& name) {
        return detached([this, name](const Value& data) { notes.push_back(name + data.toText()); });
    }
    // Empties the notes, so that each expectation covers what happened since the last one.
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;
};

TEST_F(Channels, TheBusRunsTheLastAddedFirstAndEachAddingOnce) {
    const Callback a = note("a");
    const Callback removed = note("removed");
    // Adding a callback twice gives two runs: `a` stands at both ends of the list and appears
    // twice in the result.
    for (const Callback& callback : {a, removed, note("b"), removed, a})
        AppEventBus::addOnce("T", callback);
    // Runs first, being the last added. While the bus is firing it removes both entries of
    // `removed` and adds "late", which still gets its turn in this round, ahead of the rest.
    AppEventBus::addOnce("T", detached([&] {
                             AppEventBus::removeCall("T", removed);
                             AppEventBus::addOnce("T", note("late"));
                         }));
    AppEventBus::addOnce("U", note("u"));
    // Without a callback, removeCall() clears the whole type, so firing "U" does nothing.
    AppEventBus::removeCall("U");

    AppEventBus::fire("T", 1);
    AppEventBus::fire("T", 2);
    AppEventBus::fire("U");
    EXPECT_THAT(notes, ElementsAre("late1", "a1", "b1", "a1"));
}

TEST_F(Channels, TheDispatchersListenersLast) {
    const Listener listener = detached([this](EventWithData& event) { notes.push_back(event.data.toText()); });
    AppEventDispatcher::addEventListener("T", listener);
    AppEventDispatcher::dispatchEvent(EventWithData("T", 1));
    // Unlike an addOnce() entry on the bus, the listener is still there for a second event.
    AppEventDispatcher::dispatchEvent(EventWithData("T", 2));
    AppEventDispatcher::removeEventListener("T", listener);
    AppEventDispatcher::dispatchEvent(EventWithData("T", 3));
    EXPECT_THAT(notes, ElementsAre("1", "2"));
}

TEST_F(Channels, AnIdleTimerRunsOutOnceUntilThePlayerActs) {
    const Listener listener = detached([this](ActivityEvent& event) { notes.push_back(event.action); });
    ActivityManager::addEventListener(ActivityManager::RESET, detached([this] { notes.push_back("reset"); }));
    ActivityManager::addTimerAndListener("idle", 20s, listener);
    advance(19s);
    // Starts the 20 seconds afresh: 38 have passed after the next advance, but just 19 since the
    // reset, so the timer has not run out.
    ActivityManager::reset();
    advance(19s);
    EXPECT_THAT(takeNotes(), ElementsAre("stoptActivityItem", "reset"));
    // Long enough for five runs, yet an expired timer reports once and then waits for activity.
    advance(100s);
    EXPECT_THAT(takeNotes(), ElementsAre("startActivityItem"));

    // Adding the timer under the same name replaces its duration but keeps the listener. The stop
    // notice comes first, then the start after one second.
    ActivityManager::addActivityTimer("idle", 1s);
    advance(1s);
    EXPECT_THAT(takeNotes(), ElementsAre("stoptActivityItem", "startActivityItem"));
    ActivityManager::removeTimerAndListener("idle", listener);
    ActivityManager::reset();
    EXPECT_THAT(takeNotes(), ElementsAre("reset"));
}

// Removing timers from a listener changes the collection being worked through. The case is tried
// both ways, on a reset and on an expiry, and "b" must go although it was not the one that ran
// out.
TEST_F(Channels, IdleListenersMayRemoveTimers) {
    const Listener removeAll = detached([] {
        ActivityManager::removeActivityTimer("a");
        ActivityManager::removeActivityTimer("b");
    });
    for (const bool expires : {false, true}) {
        ActivityManager::addActivityTimer("b", 5s);
        ActivityManager::addTimerAndListener("a", 1s, removeAll);
        expires ? advance(1s) : ActivityManager::reset();
        EXPECT_FALSE(ActivityManager::hasTimer("a") || ActivityManager::hasTimer("b"));
        // The callback removes the timers alone, so its registration is taken back here before the
        // next round adds it again.
        ActivityManager::removeEventListener("a", removeAll);
    }
}

TEST_F(Channels, TheViewStackTellsWhichOpaqueViewIsOnTop) {
    ViewStackManager& views = ViewStackManager::instance();
    views.addEventListener("stackChange", detached([this](ViewStackEvent& event) {
                               notes.push_back(std::to_string(event.stack.size()));
                           }));
    views.addEventListener("topChange", detached([this](ViewStackEvent& event) {
                               // The event carries no view once the last opaque one has gone.
                               notes.push_back(event.top ? dynamic_cast<Sprite&>(*event.top).name() : "none");
                           }));
    const auto shown = [this](const char* name) {
        const Ref<Sprite> view = stage().addChild(make<Sprite>());
        view->setName(name);
        return view;
    };
    const auto board = shown("board"), popup = shown("popup"), glass = shown("glass");

    views.registerView(popup);
    views.registerView(board);
    // A view registered again moves to the top without growing the stack. Doing so when it is
    // already on top, as in the next call, sends no event.
    views.registerView(popup);
    views.registerView(popup);
    EXPECT_THAT(takeNotes(), ElementsAre("1", "popup", "2", "board", "2", "popup"));

    // A transparent view adds to the stack but does not become the top. Without autoUnregister it
    // also stays registered after leaving its parent, until it is taken off by hand.
    views.registerView(glass, {.autoUnregister = false, .transparent = true});
    glass->removeFromParent();
    EXPECT_EQ(views.topView(), popup.get());
    EXPECT_EQ(views.unregisterView(glass), glass.get());
    EXPECT_EQ(views.unregisterView(glass), nullptr);
    EXPECT_THAT(takeNotes(), ElementsAre("3", "2"));

    // Leaving the parent unregisters this view. It lay below popup, so the size changes but the
    // top does not.
    board->removeFromParent();
    popup->removeFromParent();
    EXPECT_THAT(takeNotes(), ElementsAre("1", "0", "none"));
}

struct MainView : Object, IMainView {
    void needToConnect() override { ++asked; }
    int asked = 0;
};

TEST_F(Channels, TheShellReachesOnlyTheViewThatIsThere) {
    const auto old = make<MainView>(), current = make<MainView>();
    Shell::installMainView(old);
    Shell::installMainView(current);
    // Withdrawing a view that has already been replaced must leave the current one installed.
    Shell::withdrawMainView(old);
    Shell::needToConnect();
    // A retired view is no longer asked, although the test still holds it; its count stays at 1.
    current->retire();
    Shell::needToConnect();
    EXPECT_EQ(old->asked, 0);
    EXPECT_EQ(current->asked, 1);
}

/// Asks for its countdown again on every write, as the game's own do.
class Countdown : public Object {
public:
    int left() const { return m_left; }
    // Each step calls this setter, which asks for the same job again in the middle of that step.
    // The stepper has to cope with this without running the job twice or starting it anew once -1
    // is reached.
    void setLeft(int left) {
        writes.push_back(m_left = left);
        TimeStepper::addAutoStepper("countdown", this, property<&Countdown::left, &Countdown::setLeft>, -1);
    }

    std::vector<int> writes;

private:
    int m_left = 0;
};

using Stepping = HeadlessTest;

TEST_F(Stepping, CountsToTheTargetAndStartsAgainFromAFreshValue) {
    const auto countdown = make<Countdown>();
    countdown->setLeft(9);
    advance(2500ms);
    // Comes half a second after the step to 7 and restarts the interval. The old rhythm would have
    // stepped at 3 seconds; 900 ms later nothing has been written yet.
    countdown->setLeft(1);
    advance(900ms);
    EXPECT_THAT(countdown->writes, ElementsAre(9, 8, 7, 1));
    advance(10s);
    EXPECT_THAT(countdown->writes, ElementsAre(9, 8, 7, 1, 0, -1));
    // The setter asked for the job again while writing the target value, and still no timer may be
    // left over.
    EXPECT_EQ(loop().pendingCount(), 0);
}

TEST_F(Stepping, AJobWithoutAHostNamesTheProperty) {
    try {
        TimeStepper::addAutoStepper("countdown", nullptr, property<&Countdown::left, &Countdown::setLeft>.named("left"),
                                    0);
        ADD_FAILURE() << "No error";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "The host null has no property left");
    }
}

TEST_F(Stepping, AJobEndsWithItsHostOrWhenCleanedUp) {
    // Nothing holds this countdown, so it is freed on the next line, and its job has to end
    // without touching it.
    make<Countdown>()->setLeft(9);
    Object::freeUnreferenced();
    const auto next = make<Countdown>();
    next->setLeft(5);
    advance(1s);
    TimeStepper::cleanUpSteppers();
    advance(5s);
    EXPECT_THAT(next->writes, ElementsAre(5, 4));
}

class Control : public EventDispatcher, public IValue {
public:
    double value() const override { return m_value; }
    void setValue(double value) override {
        // Announces a change only if the value differs from the old one, so two bound controls
        // that write to each other come to rest.
        if (std::exchange(m_value, value) != value)
            dispatchEvent(Event(Event::CHANGE));
    }
    bool allowSetValue() const override { return allows; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool enabled() const override { return m_enabled; }

    bool allows = true;

private:
    double m_value = 0;
    bool m_enabled = true;
};

using Binding = HeadlessTest;

TEST_F(Binding, KeepsSliderAndListInStepButForADrag) {
    const auto slider = make<Control>(), list = make<Control>();
    const auto binding = make<ConstrainSliderAndList>(slider, list);
    // A list that does not allow setting disables the slider, but values still pass in both
    // directions: 0.1 from the list here, 0.5 from the slider below.
    list->allows = false;
    list->setValue(0.1);
    EXPECT_EQ(slider->value(), 0.1);
    EXPECT_FALSE(slider->enabled());

    // Stands for a drag: the slider still moves the list, but the list's 0.6 is not written back,
    // and the slider stays at 0.5.
    slider->allows = false;
    slider->setValue(0.5);
    EXPECT_EQ(list->value(), 0.5);
    list->setValue(0.6);
    EXPECT_EQ(slider->value(), 0.5);

    // Cuts the link, so the slider's 1 no longer reaches the list.
    binding->dispose();
    slider->setValue(1);
    EXPECT_EQ(list->value(), 0.6);
}

} // namespace

} // namespace vq
