#pragma once

#include "runtime/base/Value.h"
#include "tutorial/scripts/TutorialScript.h"

namespace vq {

/// Explains the first categories screen after the intro: its market tabs and its categories. It blocks nothing, and
/// ends early when the player opens a board or returns to the world map.
class TutorialNavigationMediator : public TutorialScript {
public:
    static constexpr const char* KEY = "NAVIGATION";

    enum State { AWAIT_CATEGORIES, BEFORE_MARKETS, MARKETS, BEFORE_CATEGORIES, CATEGORIES, FINISHED };

    TutorialNavigationMediator() : TutorialScript(KEY) {}

    void destroy() override;

protected:
    void displayCurrentState() override;

private:
    void begin(const Value& marketCount);
    void pauseBeforeMarkets();
    void skipMarkets();
    void showMarkets();
    void pauseBeforeCategories();
    void showCategories();
    void showHint(std::string_view topic, Point place, const char* step);
    bool hasMarketTabs() const { return m_totalLocations > 1; }

    int m_totalLocations = 0;
};

} // namespace vq
