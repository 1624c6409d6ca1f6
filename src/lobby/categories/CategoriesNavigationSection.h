#pragma once

#include "ui/views/BaseController.h"

#include <vector>

namespace vq {

class CategoryItem;

/// The web layout's quick switch between trading boards: a row of half-size tiles of the current world and market.
/// It is empty unless a trading board is shown. The options bar shows and hides it.
class CategoriesNavigationSection : public BaseController {
public:
    CategoriesNavigationSection();

    /// A clip of the three pieces "left", "mid" and "right", which is stretched behind the tiles.
    void setBackground(Ref<Sprite> background);

    void resume() override {}
    void resign() override {}
    void destroy() override;

private:
    void handleStateChange();
    void clearTiles();
    void addTile(const Value& category);
    void raiseTile(Event& event);
    void stretchBackground();

    Ref<Sprite> m_background;
    Ref<Sprite> m_tileLayer;
    std::vector<Ref<CategoryItem>> m_tiles;
};

} // namespace vq
