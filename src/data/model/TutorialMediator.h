#pragma once

#include "runtime/base/Timer.h"

#include <string>

namespace vq {

/// The base of a tutorial script: a state machine whose states are entered one after the other. Make it, hand it to
/// `TutorialModel::addTutorial`, then `advance` it into state 0; its last state calls `destroy`.
class TutorialMediator : public Object {
public:
    static constexpr int NOT_STARTED = -1;

    explicit TutorialMediator(std::string key) : m_key(std::move(key)) {}

    const std::string& key() const { return m_key; }
    void setKey(std::string key) { m_key = std::move(key); }

    /// Enters the next state.
    void advance();

    /// A new state's entry action runs inside the setter. A script that has ended stays in its last state.
    int currentState() const { return m_currentState; }
    void setCurrentState(int state);

    /// Ends the script's registration and retires it. Scripts tidy up first and then call this.
    virtual void destroy();

protected:
    /// The entry action of the current state.
    virtual void displayCurrentState() {}

    /// Advances later, unless the state has been left by then. Takes the place of a delayed advance that still waits.
    void advanceAfter(Milliseconds delay);
    void cancelDelayedAdvance() { m_delayedAdvance.stop(); }

private:
    std::string m_key;
    int m_currentState = NOT_STARTED;
    Timer m_delayedAdvance;
};

} // namespace vq
