/*
 * Colours and rounds a panel and puts a skyline picture behind the children it already has.
 */
#include "store/PopupBackdrop.h"

#include "ui/skin/SkinAssets.h"
#include "ui/views/BaseView.h"

namespace vq {

namespace {

constexpr uint32_t PANEL_COLOR = 0x0F8E9C;
constexpr double PANEL_CORNER = 12;
constexpr double SKY_HEIGHT = 30;

} // namespace

void addPopupBackdrop(BaseView& panel, double skylineX) {
    panel.setCornerRadius(PANEL_CORNER);
    panel.setBackgroundColor(PANEL_COLOR);

    const auto skyline = makeSymbol(SkinAssets::GIFTS_COLLECT_BACK);
    skyline->ignorePointer();
    // A panel 600 wide with a skylineX of 10 gets a skyline 580 wide, which leaves 10 free on both
    // sides.
    skyline->setSize(panel.width() - 2 * skylineX, panel.height() - SKY_HEIGHT);
    skyline->setPosition(skylineX, SKY_HEIGHT);
    panel.addChildAt(skyline, 0);
}

} // namespace vq
