#pragma once

#include "data/model/TutorialMediator.h"
#include "runtime/base/Value.h"

#include <map>
#include <set>

namespace vq {

class DisplayObject;

/// The tutorial's one global state, which the whole game reads, with its running scripts and their overlay layer.
class TutorialModel : public Object {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_NORMAL = 1;
    static constexpr int STATE_MOCKED_DATA_LEVEL_1_TRADE_A = 2; ///< The instrument is shown.
    static constexpr int STATE_MOCKED_DATA_LEVEL_1_TRADE_B = 3; ///< A position is open.
    static constexpr int STATE_MOCKED_DATA_LEVEL_1_TRADE_C = 4; ///< It loses.
    static constexpr int STATE_MOCKED_DATA_LEVEL_1_TRADE_D = 5; ///< It wins.
    static constexpr int STATE_MOCKED_DATA_LEVEL_2 = 6;         ///< Real figures again.

    static constexpr double DEFAULT_INVESTMENT = 1000;

    static TutorialModel& instance();

    /// A new state fires "TUTORIAL_STATE_CHANGE" on the application bus.
    int state() const { return m_state; }
    void setState(int state);

    /// Whether the toolbar and the boards show mocked data, that is in states 1 to 5.
    bool isMocking() const { return m_state > STATE_INACTIVE && m_state < STATE_MOCKED_DATA_LEVEL_2; }

    /// Registers a script without starting it. Answers null when its key is running or has finished in this login.
    Ref<TutorialMediator> addTutorial(const Ref<TutorialMediator>& script);
    void removeTutorial(const TutorialMediator& script);

    /// The running script of that key, or null; and its state, or -1.
    Ref<TutorialMediator> getTutorial(const std::string& key) const;
    int getTutorialState(const std::string& key) const;

    /// The layer on which the scripts draw; null until one is set.
    Ref<DisplayObject> viewLayer() const { return m_viewLayer; }
    void setViewLayer(const Ref<DisplayObject>& layer);

    /// Fresh records that stand for the player's figures and level. Empty for any level but 1.
    Value getMockedModelDataByLevelId(int level = 1) const;
    Value getMockedLevelDataByLevelId(int level = 1) const;

    /// Makes the model as new for the next login, without an event, and silences the running scripts.
    void destroy();

    /// The bid of the mocked trade.
    double investment = DEFAULT_INVESTMENT;

private:
    friend struct Maker;
    TutorialModel() = default;

    int m_state = STATE_INACTIVE;
    Ref<DisplayObject> m_viewLayer;
    std::map<std::string, Ref<TutorialMediator>> m_runningTutorials;
    std::set<std::string> m_finishedTutorials;
};

} // namespace vq
