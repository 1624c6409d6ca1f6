/*
 * Prepares a popup backdrop from a named symbol: it halts the moving parts, gives the fireworks an
 * area slightly larger than the sparkles layer, and masks the sun's rays.
 */
#include "effects/fireworks/LevelUp.h"

#include "runtime/base/Value.h"
#include "runtime/display/SimpleButton.h"

namespace vq {
namespace {

constexpr double AREA_MARGIN = 10;

} // namespace

LevelUp::LevelUp(std::string_view symbolName) : MovieClip(symbolName) {
    stopShieldAnimation();
    const auto layer = child<Sprite>("SparklesLayer");
    setShowArea(layer, {layer->width() + AREA_MARGIN, layer->height() + AREA_MARGIN});
    initSun();
}

void LevelUp::startShieldAnimation() {
    raysMc()->play();
    shine()->play();
}

void LevelUp::stopShieldAnimation() {
    raysMc()->stop();
    shine()->stop();
}

Ref<SimpleButton> LevelUp::closeBtn() const {
    return child<SimpleButton>("closeBtn");
}

Value LevelUp::overrideDefaults(const Value& defaults, const Value& given) {
    const Value merged = Value::record();
    // The order decides the winner, since later values overwrite earlier ones: {a: 1, b: 2} and
    // {b: 3} give {a: 1, b: 3}. Neither source is written to.
    for (const Value& source : {defaults, given}) {
        for (const auto& [key, value] : source.entries())
            merged.set(key, value);
    }
    return merged;
}

/// Only a mask that is cached as a bitmap has soft edges.
void LevelUp::initSun() {
    maskMc()->setCacheAsBitmap(true);
    raysMc()->setCacheAsBitmap(true);
    raysMc()->setMask(maskMc());
}

} // namespace vq
