#pragma once

#include "runtime/base/Value.h"
#include "ui/views/BaseController.h"

#include <vector>

namespace vq {

class BoardMediator;
class CategoryItem;

/// The grid of one market's categories, in pages of six. A press on an open tile opens its board on the stack that is
/// this screen's root container.
class CategorySelector : public BaseController {
public:
    /// Only a selector that is made with more than one page has arrows.
    CategorySelector(double width, double height, std::vector<Value> categories = {});

    void setData(std::vector<Value> categories);
    /// In the grid's order; null outside it.
    Ref<CategoryItem> getItemAt(int index) const;
    void setWeekendMode(bool weekendMode);

    /// Ignores the category's lock. Does nothing while the stack is busy.
    void showGameBoard(const Value& categoryData, Animate animate = Animate::Yes);
    /// Detaches the last board's mediator from its view.
    void destroyGameBoard();
    static void reportOpening(const Value& category);

    void resume() override;
    void resign() override;
    void destroy() override { destroyGameBoard(); }
    /// The tiles start loading their pictures; the grid is ready once none is on its way.
    void fetchPictures();
    bool awaitsPictures() const;

private:
    void buildPaging(Sprite& holder);
    Ref<DisplayObject> buildArrow(const char* symbol, const char* hoverSymbol, Point place);
    void addTile(const Value& category, int index, int tilesPerRow);
    void placeTileContainer();
    void turnPage(int direction);
    void handleTilePress(Event& event);

    void openBoardOfKind(const Value& category, Animate animate);
    void openTradingBoard(const Value& category, Animate animate);
    void openUpDownBoard(const Value& category, Animate animate);
    void openPanelBoard(const Ref<BoardMediator>& mediator, int state, const Value& category, Animate animate);
    void openPairRace(const Value& category, Animate animate);
    static Point panelBoardPlace();
    static Point pairRacePlace();
    /// `release` runs once, when the view leaves the stage or the selector is destroyed.
    void adoptBoard(const Ref<DisplayObject>& view, Point place, const Task& release);

    Ref<BaseView> m_tileContainer;
    std::vector<Ref<CategoryItem>> m_tiles;
    Ref<DisplayObject> m_leftArrow;
    Ref<DisplayObject> m_rightArrow;
    Weak<DisplayObject> m_board;
    Task m_releaseBoard;
    bool m_isResumed = false;
    bool m_weekendMode = false;
};

} // namespace vq
