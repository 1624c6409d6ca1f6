/*
 * Loads a picture by path and fits it into the padded box. setPath drops the old picture and
 * starts a load, whose answer reaches showPicture only if no newer path has been set since.
 */
#include "ui/widgets/Logo.h"

#include "data/actions/SrvActionGetAsset.h"
#include "runtime/display/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

/// In whole pixels. The slack keeps a side that fits exactly from being rounded a pixel outwards.
double centered(double room, double length) {
    // A length of 28.0000001 in a room of 28 would otherwise give -1 instead of 0.
    return std::floor((room - length) / 2 + 1e-6);
}

} // namespace

Logo::Logo(const std::string& path, double width, double height, int padding)
    : BaseView(width, height), m_padding(padding) {
    setPath(path);
}

void Logo::setPath(const std::string& path) {
    if (path == m_path)
        return;
    m_path = path;
    if (m_picture)
        std::exchange(m_picture, nullptr)->removeFromParent();
    // The number rises for an empty path too, so clearing the logo also cancels a load still under
    // way.
    const auto showIfStillWanted = [this, load = ++m_loadsStarted](const Ref<BitmapData>& data) {
        if (load == m_loadsStarted)
            showPicture(data);
    };
    if (!path.empty())
        make<SrvActionGetAsset>(path, PictureCallback{this, showIfStillWanted});
}

void Logo::showPicture(Ref<BitmapData> data) {
    m_picture = addChild(make<Bitmap>(data));
    // In a 28 by 28 box with padding 2, a 48 by 96 picture gets min(0.5, 0.25) = 0.25.
    const double scale =
        std::min((width() - 2 * m_padding) / data->width(), (height() - 2 * m_padding) / data->height());
    // Padding wider than the box would make the scale negative and mirror the picture.
    m_picture->setScale(std::max(scale, 0.0));
    m_picture->setPosition(centered(width(), m_picture->width()), centered(height(), m_picture->height()));
    dispatchEvent(Event(Event::COMPLETE));
}

} // namespace vq
