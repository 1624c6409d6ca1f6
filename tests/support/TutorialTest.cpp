/*
 * Drives the tutorial with simulated taps and simulated time, and reads its progress back from
 * TutorialModel and the analytics log. A test calls arrive first, moves on with followIntroTo or
 * the tap helpers, and then asks stateOf or reportedSteps. The waits for a state end as soon as it
 * is reached, and throw an error naming the state in which the script stands if it is not.
 */
#include "support/TutorialTest.h"

#include "data/model/TutorialModel.h"
#include "store/rewards/LevelUpPopupSection.h"

#include <fmt/format.h>

namespace vq {

void TutorialTest::arrive(Layout layout, Login login) {
    play({.layout = layout, .login = login, .level = 1, .missions = true});
    advance(1100ms);
}

int TutorialTest::stateOf(const char* script) {
    return TutorialModel::instance().getTutorialState(script);
}

void TutorialTest::awaitState(const char* script, int state) {
    if (!advanceUntil([&] { return stateOf(script) == state; }, 20s))
        throw Error(fmt::format("{} is in state {} instead of {}", script, stateOf(script), state));
}

void TutorialTest::followIntroTo(int state) {
    // States are numbered in playing order, so a state that has already been passed returns at
    // once.
    while (stateOf(Intro::KEY) < state) {
        const int current = stateOf(Intro::KEY);
        if (current == Intro::WELCOME) {
            tapText(layer(), "Let's trade!");
        } else if (current == Intro::LEVEL_UP) {
            advance(2s);
            tapText(*find<LevelUpPopupSection>(stage()), "Next");
        } else if (current != Intro::TRADE_FLOOR_LEAVES && current != Intro::ASK_TO_SELL && find<TutorialSB>(layer())) {
            tapBubble();
        }
        // Waits for any change, not for the target, so that each state on the way gets its own
        // tap.
        if (!advanceUntil([&] { return stateOf(Intro::KEY) != current; }))
            throw Error(fmt::format("The intro is stuck in state {}", current));
        // The script can end on the way, and its state then no longer rises towards the target.
        if (stateOf(Intro::KEY) == TutorialMediator::NOT_STARTED)
            return;
    }
}

void TutorialTest::tapBubble() {
    advance(900ms);
    tap(*find<TutorialSB>(layer()));
}

void TutorialTest::tapFirstWorld() {
    tap(onScreen({220, 180}));
    advance(1500ms);
}

void TutorialTest::tapFirstCategory() {
    tap(onScreen({190, 222}));
    advance(1500ms);
}

std::vector<int> TutorialTest::reportedSteps() {
    std::vector<int> steps;
    for (const auto& entry : analytics().entries()) {
        // "step 13" loses its first five characters and yields 13.
        if (entry.service == Service::Web && entry.data["category"] == Value("Tutorial"))
            steps.push_back(std::stoi(entry.data["label"].toText().substr(std::strlen("step "))));
    }
    return steps;
}

} // namespace vq
