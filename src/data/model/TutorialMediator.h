#pragma once

#include "runtime/base/Object.h"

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

    /// A new state's entry action runs inside the setter.
    int currentState() const { return m_currentState; }
    void setCurrentState(int state);

    /// Ends the script's registration. Scripts tidy up first and then call this.
    virtual void destroy();

protected:
    /// The entry action of the current state.
    virtual void displayCurrentState() {}

private:
    std::string m_key;
    int m_currentState = NOT_STARTED;
};

} // namespace vq
