/*
 * Keeps a row of tiles in step with the game section state. A change of state first clears the row
 * and then, if a game board is shown, fills it again from the current world, so tiles are replaced
 * and not updated in place. addTile places a tile by the count already in the row, and
 * stretchBackground fits the scale and the backdrop to the final count, so it has to run last.
 * destroy ends the listening on the shared model.
 */
#include "lobby/categories/CategoriesNavigationSection.h"

#include "data/model/Model.h"
#include "data/model/Universe.h"
#include "lobby/categories/CategoryItem.h"
#include "runtime/display/PointerEvent.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

constexpr Point FIRST_TILE_PLACE{40, 12};
constexpr double TILE_PITCH = 80;
constexpr double TILE_SCALE = 0.5;
// CategorySection sets this as the current location for a world without market tabs, so that no
// category is filtered out here.
constexpr int ANY_LOCATION = -1;

} // namespace

CategoriesNavigationSection::CategoriesNavigationSection() : m_tileLayer(addChild(make<Sprite>())) {
    Model::shared().addEventListener(Model::GAME_SECTION_EVENT_STATE_CHANGED,
                                     {this, &CategoriesNavigationSection::handleStateChange});
}

void CategoriesNavigationSection::setBackground(Ref<Sprite> background) {
    m_background = std::move(background);
    // Index 0 lies below the tile layer, which the constructor has already added.
    addChildAt(m_background, 0);
}

void CategoriesNavigationSection::destroy() {
    Model::shared().removeEventListener(Model::GAME_SECTION_EVENT_STATE_CHANGED,
                                        {this, &CategoriesNavigationSection::handleStateChange});
    clearTiles();
}

void CategoriesNavigationSection::handleStateChange() {
    clearTiles();
    if (Model::shared().getGameSectionState() != Model::GAME_SECTION_STATE_GAME_BOARD)
        return;
    const int location = Universe::shared().currentGeoLocation();
    for (const Value& category : Universe::shared().currentWorldData()["categories"].items()) {
        if (location == ANY_LOCATION || category["geolocationId"].toInt() == location)
            addTile(category);
    }
    stretchBackground();
}

void CategoriesNavigationSection::clearTiles() {
    // m_tiles is empty before the first tile is let go, so the next addTile starts again at the
    // first place.
    for (const Ref<CategoryItem>& tile : std::exchange(m_tiles, {})) {
        tile->resign();
        tile->removeFromParent();
    }
}

void CategoriesNavigationSection::addTile(const Value& category) {
    const auto tile = m_tileLayer->addChild(make<CategoryItem>(category, SmallHint::Yes));
    tile->resume();
    // Read before the tile is pushed: with two tiles in the row, the third goes to x = 40 + 2 * 80
    // = 200.
    tile->setPosition(FIRST_TILE_PLACE + Point{TILE_PITCH * m_tiles.size(), 0});
    tile->setScale(TILE_SCALE);
    m_tiles.push_back(tile);

    const int id = category["id"].toInt();
    if (tile->isLocked())
        tile->addEventListener(PointerEvent::ROLL_OVER, {this, &CategoriesNavigationSection::raiseTile});
    else
        tile->addEventListener(PointerEvent::CLICK, {this, [id] { make<LocalActionNavigateToGameBoard>(id); }});
}

/// A locked tile's hint reaches over its neighbour.
void CategoriesNavigationSection::raiseTile(Event& event) {
    m_tileLayer->setChildIndex(event.currentTargetAs<DisplayObject>(), m_tileLayer->numChildren() - 1);
}

void CategoriesNavigationSection::stretchBackground() {
    // One pitch more than the tiles take: five tiles give 480. With no tiles it is still 80, so
    // the division below never meets a zero.
    const double rowWidth = TILE_PITCH * (m_tiles.size() + 1);
    // The categories of all markets together make a row that is wider than the screen.
    setScale(std::min(1.0, DESIGN_WIDTH / rowWidth));
    if (!m_background)
        return;
    const Ref<DisplayObject> left = m_background->child("left");
    const Ref<DisplayObject> mid = m_background->child("mid");
    const Ref<DisplayObject> right = m_background->child("right");
    // The order matters, as mid takes what the two ends leave and right is then placed by mid's
    // new width.
    mid->setX(left->x() + left->width());
    mid->setWidth(rowWidth - left->width() - right->width());
    right->setX(mid->x() + mid->width());
}

} // namespace vq
