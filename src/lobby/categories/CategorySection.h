#pragma once

#include "lobby/LobbyScreen.h"
#include "runtime/base/Value.h"

#include <map>
#include <vector>

namespace vq {

class CategoriesMarketTab;
class CategorySelector;
class HRadio;

/// The categories of one world. When they lie in several markets there is a tab for each, with its opening hours; the
/// tab at index k stands for the location k + 1. Otherwise there is one grid under the world's name.
class CategorySection : public LobbyScreen, public IRevealable {
public:
    explicit CategorySection(const Value& world);

    /// Builds that market's grid anew and selects its tab. Returns the grid that is left on the screen.
    Ref<CategorySelector> showLocation(int locationId);

    void resume() override;
    void resign() override;
    void destroy() override;
    /// The tabs show the hours as they are now and the tiles fetch their pictures, so that the zoom's copy is true.
    void prepareToReveal() override;
    bool isReadyToReveal() const override;

private:
    static constexpr int NO_CHOICE = -1;

    void refresh() override;
    bool allowsClues() const override { return isResumed(); }
    ClueLayout layOutClue(int type) const override;
    void chooseForPlayer() override;

    void groupCategories();
    std::vector<Value> categoriesIn(int locationId) const;
    void buildTabs();
    void buildSingleMarket();
    void showTabFrame();

    void becomeActive();
    void chooseTab();
    void handleTabChange();
    void handleTabSelect();
    void reportMarket(int locationId) const;
    void tickClocks();
    void handleOpeningHours();
    void handleRemovedFromStage();

    Value m_world;
    std::map<int, std::vector<Value>> m_categoriesByLocation;
    /// The market of a screen without tabs.
    int m_onlyLocation = 0;
    Ref<HRadio> m_tabControl;
    std::map<int, Ref<CategoriesMarketTab>> m_tabs;
    Ref<Sprite> m_frameLayer;
    Ref<CategorySelector> m_selector;
    Timer m_clock;
    int m_chosenTab = NO_CHOICE;
};

} // namespace vq
