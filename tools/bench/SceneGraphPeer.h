#pragma once

#include "runtime/display/paint/DrawList.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace vq {

/// Qt's own scene graph at its best, to compare our painting with: the pictures of a list that our renderer has made,
/// as they stand on screen, each an item with its own cache in device pixels, in a view that repaints all of itself.
class SceneGraphPeer {
public:
    SceneGraphPeer(const DrawList& items, QSize frameSize, uint32_t groundColor);

    /// Paints the whole view once into its window's backing store.
    void repaint();
    /// What the last repaint left on screen.
    QImage grab();

private:
    QGraphicsScene m_scene;
    QGraphicsView m_view;
};

} // namespace vq
