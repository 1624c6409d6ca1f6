/*
 * Shows a picture fetched by its path and, in a holder above it, at most one ribbon. Setting a
 * ribbon first removes the old one along with its animation, and only the ribbon for new missions
 * then starts to flash. The flash is a tween of one strength value that starts its own successor,
 * up and down in turn.
 */
#include "missions/panel/MissionIconView.h"

#include "core/config/Config.h"
#include "data/actions/SrvActionGetAsset.h"
#include "missions/MissionsAssets.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/display/Bitmap.h"
#include "runtime/tween/Tween.h"

namespace vq {

namespace {

constexpr Point PICTURE_PLACE{20, 5};
constexpr Point RIBBON_PLACE{-2, -2};
constexpr double FLASH_PAUSE_SECONDS = 2;
constexpr double FLASH_SECONDS = 0.7;

constexpr Property RIBBON_EFFECT = property<&MissionIconView::ribbonEffect, &MissionIconView::setRibbonEffect>;

} // namespace

MissionIconView::MissionIconView(const std::string& iconPath) {
    const auto picture = addChild(make<Bitmap>());
    picture->setPosition(PICTURE_PLACE);
    if (!iconPath.empty())
        make<SrvActionGetAsset>(iconPath, PictureCallback{picture, &Bitmap::setBitmapData});
    m_ribbonHolder = addChild(make<Sprite>());
}

void MissionIconView::setNewRibbon() {
    showRibbon(MissionsAssets::MissionRibbonNew);
    animateRibbon();
}

void MissionIconView::setRetryRibbon() {
    showRibbon(MissionsAssets::MissionRibbonRetry);
}

void MissionIconView::showRibbon(const char* symbol) {
    removeRibbon();
    addPicture(*m_ribbonHolder, symbol, RIBBON_PLACE)->setName(symbol);
}

void MissionIconView::removeRibbon() {
    animateRibbon(false);
    m_ribbonHolder->removeChildren();
}

// The current strength picks the direction: at 0 it waits 2 seconds and rises to 1, above 0 it
// falls back at once, so a full round takes 2 + 0.7 + 0.7 = 3.4 seconds. Passing false only stops
// the tween and leaves the strength where it was.
void MissionIconView::animateRibbon(bool active) {
    removeTweens(*this, RIBBON_EFFECT);
    if (!active || Config::isMobile())
        return;
    const bool fades = m_ribbonEffect > 0;
    tween(*this)
        .to(RIBBON_EFFECT, fades ? 0 : 1)
        .delay(fades ? 0 : FLASH_PAUSE_SECONDS)
        .seconds(FLASH_SECONDS)
        .ease(Ease::InOutCubic)
        .then({this, [this] { animateRibbon(); }});
}

void MissionIconView::setRibbonEffect(double strength) {
    m_ribbonEffect = strength;
    m_ribbonHolder->setFilters(
        {ColorMatrixFilter{ColorMatrix().adjustContrast(strength * 70).adjustSaturation(strength * -50)}});
}

} // namespace vq
