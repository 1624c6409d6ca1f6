#include "tools/bench/SceneGraphPeer.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QPixmapCache>

namespace vq {

namespace {

constexpr QRgb OPAQUE = 0xFF000000;
constexpr int PIXMAP_CACHE_KILOBYTES = 256 << 10;

/// The part of the item's picture that shows, as a picture of its own.
QPixmap shownPart(const DrawItem& item) {
    return QPixmap::fromImage(item.picture->piece(item.area.translated(-item.position)).copy());
}

} // namespace

SceneGraphPeer::SceneGraphPeer(const DrawList& items, QSize frameSize, uint32_t groundColor)
    : m_scene(0, 0, frameSize.width(), frameSize.height()) {
    // The device caches live in Qt's picture cache, which would otherwise drop the large ones each frame.
    QPixmapCache::setCacheLimit(PIXMAP_CACHE_KILOBYTES);
    m_scene.setBackgroundBrush(QColor::fromRgb(OPAQUE | groundColor));
    m_scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    for (const DrawItem& item : items) {
        if (item.area.isEmpty())
            continue;
        auto* pixmap = m_scene.addPixmap(shownPart(item));
        pixmap->setPos(item.area.topLeft());
        pixmap->setOpacity(item.opacity / 255.0);
        pixmap->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        pixmap->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    }

    m_view.setScene(&m_scene);
    m_view.setFrameShape(QFrame::NoFrame);
    m_view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view.setInteractive(false);
    m_view.setCacheMode(QGraphicsView::CacheBackground);
    m_view.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    m_view.setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    m_view.setRenderHints({});
    m_view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view.setSceneRect(m_scene.sceneRect());
    m_view.setFixedSize(frameSize);
    m_view.show();
    // Until the window is exposed, a repaint paints nothing.
    QApplication::processEvents();
    // Fills the caches.
    repaint();
}

void SceneGraphPeer::repaint() {
    m_view.viewport()->repaint();
}

QImage SceneGraphPeer::grab() {
    return m_view.viewport()->grab().toImage();
}

} // namespace vq
