#pragma once

#include "lobby/LobbyScreen.h"
#include "runtime/base/Value.h"

#include <map>

namespace vq {

class CategorySection;
class MovieClip;
class WorldItem;

/// The world map, the first screen of the game section: an island for each world, which opens that world's categories.
/// It also starts a new player's tutorial, and shows the mascot to everybody else.
class WorldSection : public LobbyScreen {
public:
    static constexpr const char* NAME = "WorldSection";

    /// The islands always come from `Universe`, whatever is given here.
    explicit WorldSection(const Value& worlds = {});

    /// Each world's screen is made once. It is not shown when the stack is busy or holds it already.
    Ref<CategorySection> showCategories(const Value& worldData, Animate animate = Animate::Yes);
    void showWorldItemsArrows(bool show = true);

    void resume() override;
    void resign() override;
    void destroy() override;
    void retire() override;

private:
    void refresh() override;
    bool allowsClues() const override;
    ClueLayout layOutClue(int type) const override;
    void chooseForPlayer() override;

    void buildTiles();
    void layOutTiles();
    void handleTilePress(Event& event);
    void highlightOnly(const WorldItem& pressed);
    bool pushCategories(const Value& worldData, Animate animate);
    Ref<CategorySection> categoriesOf(const Value& worldData);
    void showMascot();
    void startIntroTutorial();

    Ref<Sprite> m_tileLayer;
    std::map<int, Ref<WorldItem>> m_tiles;
    std::map<int, Ref<CategorySection>> m_categoryScreens;
    Ref<MovieClip> m_mascot;
};

} // namespace vq
