/*
 * Fills the artwork's three podium places and marks the chosen tab. Each place gathers its named
 * parts once, in buildPlace, and showPlayers later only changes their contents. Hovering over a
 * filled place swaps its figures for a portfolio button, and the click opens whichever row the
 * place holds at that moment.
 */
#include "social/leaderboard/LeaderboardPodium.h"

#include "runtime/display/PointerEvent.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "social/SocialRows.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr const char* PLACE_NAMES[] = {"first", "second", "third"};
constexpr Rect PICTURE_BOX{2, 2, 50, 50};
constexpr double BUTTON_DROP = 10;
constexpr double FADE_SECONDS = 0.5;
constexpr double DROP_SECONDS = 0.7;

void fadeTo(DisplayObject& view, double alpha) {
    tween(view).to(prop::alpha, alpha).seconds(FADE_SECONDS).ease(Ease::InOutCubic);
}

} // namespace

LeaderboardPodium::LeaderboardPodium() : MovieClip("TopLeaderboardPopupTemplate") {
    for (int tab = 1; tab <= TABS; ++tab) {
        // Alpha 0 makes the area unseen but leaves it able to take the pointer, which hiding it
        // would not.
        tabArea(tab)->setAlpha(0);
        tabArea(tab)->setHandCursor(true);
    }
    for (int index = 0; index < PLACES; ++index)
        buildPlace(index);
}

// The artwork names its texts and pictures by word but its buttons and hit areas by a number from
// 0: index 0 finds "first_name_tf", "viewPortfolio0" and "bound0".
void LeaderboardPodium::buildPlace(int index) {
    const std::string name = PLACE_NAMES[index];
    // The listeners below keep this reference. It stays valid because m_places is a fixed array
    // inside the podium; a container that moved its elements would break them.
    Place& place = m_places[index];
    place.name = child<TextField>(name + "_name_tf");
    place.level = child<TextField>(name + "_level_tf");
    place.experience = child<TextField>(name + "_money_tf");
    place.totalAssets = child<TextField>(name + "_total_assets_tf");
    place.picture = child<Sprite>(name + "_picture")->addChild(make<Logo>("", PICTURE_BOX.width, PICTURE_BOX.height));
    place.picture->setPosition(PICTURE_BOX.topLeft());

    place.portfolioButton = child("viewPortfolio" + std::to_string(index));
    // The designed height must be read before the button is lowered, as both hover tweens measure
    // from it.
    place.buttonY = place.portfolioButton->y();
    place.portfolioButton->setY(place.buttonY + BUTTON_DROP);
    place.portfolioButton->setAlpha(0);

    place.hitArea = child<Sprite>("bound" + std::to_string(index));
    place.hitArea->setAlpha(0);
    place.hitArea->setHandCursor(true);
    place.hitArea->addEventListener(PointerEvent::ROLL_OVER, {this, [&place] { offerPortfolio(place); }});
    place.hitArea->addEventListener(PointerEvent::ROLL_OUT, {this, [&place] { withdrawPortfolio(place); }});
    place.hitArea->addEventListener(PointerEvent::CLICK, {this, [&place] { showPortfolioOf(place.row); }});
    showPlayer(place, nullptr);
}

// The "htab_" clips take the pointer, while the "tab_" clips that markTab switches show which tab
// is chosen.
Ref<Sprite> LeaderboardPodium::tabArea(int tab) const {
    return child<Sprite>("htab_" + std::to_string(tab));
}

void LeaderboardPodium::markTab(int tab) {
    for (int each = 1; each <= TABS; ++each)
        child("tab_" + std::to_string(each))->setVisible(each == tab);
}

void LeaderboardPodium::showPlayers(const std::vector<Value>& rows) {
    // Places beyond the last row get null, so two rows empty the third place. Rows after the third
    // are ignored.
    for (size_t index = 0; index < m_places.size(); ++index)
        showPlayer(m_places[index], index < rows.size() ? rows[index] : nullptr);
}

void LeaderboardPodium::showPlayer(Place& place, const Value& row) {
    place.row = row;
    place.name->setText(row["first_name"].toText());
    place.level->setText(row["level"].toText());
    if (row) {
        showExperience(*place.experience, row);
        showTotalAssets(*place.totalAssets, row);
    } else {
        place.experience->setText("");
        place.totalAssets->setText("");
    }
    place.picture->setPath(row["pic_square"].toText());
    // An empty place loses its hit area, so it offers no button and a click cannot ask for the
    // portfolio of a null row.
    place.hitArea->setVisible(row.isTruthy());
}

void LeaderboardPodium::offerPortfolio(const Place& place) {
    tween(*place.portfolioButton)
        .to(prop::y, place.buttonY)
        .to(prop::alpha, 1)
        .seconds(FADE_SECONDS)
        .ease(Ease::InOutCubic);
    // The figures fade out as the button rises, and withdrawPortfolio brings them back.
    fadeTo(*place.experience, 0);
    fadeTo(*place.totalAssets, 0);
}

void LeaderboardPodium::withdrawPortfolio(const Place& place) {
    tween(*place.portfolioButton)
        .to(prop::y, place.buttonY + BUTTON_DROP)
        .to(prop::alpha, 0)
        .seconds(DROP_SECONDS)
        .ease(Ease::OutBounce);
    fadeTo(*place.experience, 1);
    fadeTo(*place.totalAssets, 1);
}

} // namespace vq
