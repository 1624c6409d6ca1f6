/*
 * Builds the parts of a gift package tile once and fills them whenever a package is set, so one
 * tile can show different packages in turn. Hovering lights the background alone, and a click
 * hands the package last set to the callback.
 */
#include "social/gifts/GiftPackageRenderer.h"

#include "core/text/Lexicon.h"
#include "runtime/display/PointerEvent.h"
#include "social/SocialViews.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr double HEIGHT = 262;
constexpr Point ICON_PLACE{41, 24};
constexpr Rect DESCRIPTION_BOX{15, 164, 232, 36};
constexpr Rect CLICK_HERE_BOX{15, 207, 232, 30};
constexpr GlowFilter HOVER_GLOW{.color = 0xFFFFFF, .alpha = 1, .blurX = 6, .blurY = 6, .strength = 10};

} // namespace

GiftPackageRenderer::GiftPackageRenderer() : BaseView(WIDTH, HEIGHT) {
    Sprite* background = addDecoration(*this, SkinAssets::GIFT_PACKAGE_BACK);
    m_icon = addChild(make<Sprite>());
    m_icon->setPosition(ICON_PLACE);
    m_description = addLabel(*this, DESCRIPTION_BOX, {.size = 24, .align = TextAlign::Center, .stroke = 4});
    m_clickHere = addLabel(*this, CLICK_HERE_BOX, {.size = 20, .align = TextAlign::Center, .stroke = 4});

    setMouseChildren(false);
    setHandCursor(true);
    addEventListener(PointerEvent::ROLL_OVER, {background, [background] { background->setFilters({HOVER_GLOW}); }});
    addEventListener(PointerEvent::ROLL_OUT, {background, [background] { background->setFilters({}); }});
    addEventListener(PointerEvent::CLICK, {this, [this] { clickCB(m_data); }});
}

// The package must not be null, as its type is read at once.
void GiftPackageRenderer::setData(const Ref<GiftPackageVO>& data) {
    m_data = data;
    // The sprite stays and only its content goes; otherwise a second package's icon would lie over
    // the first.
    m_icon->removeChildren();
    // A package of any other type gets no icon but still shows its description.
    if (data->type == GiftPackageVO::TYPE_COINS)
        addDecoration(*m_icon, SkinAssets::ICON_GIFT_PACKAGE_COINS);
    else if (data->type == GiftPackageVO::TYPE_POWER)
        addDecoration(*m_icon, SkinAssets::ICON_GIFT_PACKAGE_POWER);
    m_description->setText(data->description);
    // Looked up here and not in the constructor, because the owner can change the prefix after
    // construction.
    m_clickHere->setText(Lexicon::get(lexiconGroup + "CLICK_HERE_LABEL"));
}

} // namespace vq
