#pragma once

#include "runtime/base/Object.h"

/// One-shot commands that move the game section from anywhere: `make<LocalActionNavigateToGameBoard>(categoryId)`.
/// They ignore locks and do nothing without a game section. A step back is ignored while the section zooms from one
/// screen to another; the others end the zoom at once and then go where they lead. They alone end a zoom so: the game
/// section and its screens end none themselves.
namespace vq {

/// From a board to its categories, and from there to the world map.
class LocalActionNavigateBack : public Object {
protected:
    void start() override;
};

class LocalActionNavigateToWorldsSection : public Object {
protected:
    void start() override;
};

/// Does nothing for an unknown world.
class LocalActionNavigateToCategoriesSection : public Object {
public:
    explicit LocalActionNavigateToCategoriesSection(int worldId) : m_worldId(worldId) {}

protected:
    void start() override;

private:
    int m_worldId;
};

/// Lands on the board at once, with its categories screen beneath it. Does nothing for an unknown category.
class LocalActionNavigateToGameBoard : public Object {
public:
    explicit LocalActionNavigateToGameBoard(int categoryId) : m_categoryId(categoryId) {}

protected:
    void start() override;

private:
    int m_categoryId;
};

} // namespace vq
