#pragma once

#include "runtime/art/MovieClip.h"
#include "runtime/base/Value.h"

#include <array>

namespace vq {

class Logo;
class TextField;

/// The leaderboard's tabs and its first three players. A click on a player opens that player's portfolio.
class LeaderboardPodium : public MovieClip {
public:
    static constexpr int PLACES = 3;
    static constexpr int TABS = 4;

    LeaderboardPodium();

    /// Tabs count from 1.
    Ref<Sprite> tabArea(int tab) const;
    void markTab(int tab);

    /// Shows the first three rows, each with the tab's experience under "money", and empties the places left over.
    void showPlayers(const std::vector<Value>& rows);

private:
    struct Place {
        Value row;
        Ref<TextField> name;
        Ref<TextField> level;
        Ref<TextField> experience;
        Ref<TextField> totalAssets;
        Ref<Logo> picture;
        Ref<Sprite> hitArea;
        Ref<DisplayObject> portfolioButton;
        double buttonY = 0;
    };

    void buildPlace(int index);
    static void showPlayer(Place& place, const Value& row);
    static void offerPortfolio(const Place& place);
    static void withdrawPortfolio(const Place& place);

    std::array<Place, PLACES> m_places;
};

} // namespace vq
