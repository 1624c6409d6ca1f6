/*
 * Fills one layer with three rockets and fifty twinkles and clears them away again. setShowArea
 * must come first, because both starts add their views to the layer that it stores.
 */
#include "effects/fireworks/FireworkShow.h"

#include "effects/fireworks/Firework.h"
#include "effects/fireworks/Sparkle2.h"

namespace vq {
namespace {

constexpr int ROCKETS = 3;
constexpr int TWINKLES = 50;

template <class T>
void removeAll(std::vector<Ref<T>>& views) {
    for (const Ref<T>& view : views) {
        // Destroying takes off the view's frame listener and stops its timer, so neither can call
        // back once the view has left the layer.
        view->destroy();
        view->removeFromParent();
    }
    views.clear();
}

} // namespace

void FireworkShow::setShowArea(Ref<Sprite> layer, Size area) {
    m_sparklesLayer = std::move(layer);
    m_sparklesLayer->ignorePointer();
    m_area = area;
}

void FireworkShow::startFirework() {
    stopFirework();
    for (int count = 0; count < ROCKETS; ++count)
        m_fireworks.push_back(m_sparklesLayer->addChild(make<Firework>(m_area)));
}

void FireworkShow::stopFirework() {
    removeAll(m_fireworks);
}

void FireworkShow::startSparkles() {
    stopSparkles();
    for (int count = 0; count < TWINKLES; ++count) {
        m_sparkles.push_back(m_sparklesLayer->addChild(make<Sparkle2>(m_area)));
        m_sparkles.back()->init();
    }
}

void FireworkShow::stopSparkles() {
    removeAll(m_sparkles);
}

} // namespace vq
