#pragma once

#include "runtime/base/Timer.h"
#include "ui/views/BaseController.h"

#include <optional>

namespace vq {

class ActivityEvent;
class ControllerContainerStack;
class EventWithData;

/// What the world map and the categories screens share: they follow the universe while resumed, and show an idle
/// beginner two clues, once in a run of the app.
class LobbyScreen : public BaseController {
public:
    static constexpr int CLUE_TYPE_CALL_FOR_ACTION = 1;
    static constexpr int CLUE_TYPE_HELP_CHOOSE = 2;
    static constexpr const char* EVENT_CLUE_CLICK = "EVENT_CLUE_CLICK";

    /// 0 hides the clue.
    void showClue(int type = 0);

protected:
    /// The names that tell one screen's clues from another's.
    struct ClueNames {
        const char* idleTimer;
        const char* counterSetting;
        const char* analyticsLabel;
        const char* lexiconGroup;
    };

    struct ClueLayout {
        Point bubble;
        /// Where the clue flies in from.
        Point origin;
        std::optional<Point> pointer = {};
        Ref<DisplayObject> speaker = nullptr;
    };

    LobbyScreen(double width, double height, const ClueNames& clueNames);

    bool isResumed() const { return m_isResumed; }
    void setResumed(bool resumed) { m_isResumed = resumed; }
    /// Null until the screen has been given to one.
    ControllerContainerStack* sectionStack() const;
    static void playLobbyMusic(int fadeMilliseconds);

    /// Refreshes at once when the universe has changed meanwhile.
    void followUniverse();
    void stopFollowingUniverse();
    /// The universe as it is now needs no refresh.
    void markUniverseSeen();
    virtual void refresh() = 0;

    /// Restarts the idle timers, and then starts or ends the wait for a clue. For every resume and resign.
    void updateClueWatch();
    void stopClueWatch();
    virtual bool allowsClues() const = 0;
    virtual ClueLayout layOutClue(int type) const = 0;
    /// What the button of the second clue does.
    virtual void chooseForPlayer() = 0;

private:
    void refreshWhenChanged();

    bool needsClues() const;
    void handleIdle(ActivityEvent& event);
    void handleClueTimeEnded();
    void hideClue();
    void addClueBubble(int type, Point anchor);
    void addCluePointer(Point place);
    void handleClueClick(EventWithData& event);
    void reportClue(const char* action, int step) const;

    bool m_isResumed = false;
    std::string m_universeStamp;

    ClueNames m_clueNames;
    int m_clueCount;
    Timer m_clueTimer;
    Ref<Sprite> m_clueLayer;
    Ref<DisplayObject> m_cluePointer;
};

} // namespace vq
