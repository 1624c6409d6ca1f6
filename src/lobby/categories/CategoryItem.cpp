/*
 * Draws a category's tile and loads its two pictures, which dress the button together once both
 * have arrived. Until then a placeholder and a loader stand in. resume and fetchPictures start the
 * loading, and resign takes away the loader but lets the requests run on, so a tile can be filled
 * while it is out of sight. The plate is built at the first write to it; its setters store their
 * value and then redraw the whole plate from the stored fields, unless the weekend badge has its
 * place.
 */
#include "lobby/categories/CategoryItem.h"

#include "core/config/Config.h"
#include "core/events/AppEventBus.h"
#include "data/actions/SrvActionGetAsset.h"
#include "lobby/LevelHint.h"
#include "lobby/WeekendNotice.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "sound/SoundAssets.h"
#include "ui/controls/Button.h"
#include "ui/controls/TextFieldExtended.h"
#include "ui/skin/PressedLook.h"
#include "ui/tooltips/TooltipData.h"
#include "ui/tooltips/TooltipHandlersCreator.h"

namespace vq {

namespace {

constexpr double LABEL_SIZE = 30;
constexpr double LABEL_STROKE = 4;
constexpr double LABEL_DEPTH = 4;
constexpr double LABEL_Y = -4;
constexpr double PLATE_Y = CategoryItem::SIZE - 26;
constexpr double BADGE_Y = CategoryItem::SIZE - 20;
constexpr double LOCK_HEIGHT = CategoryItem::SIZE / 2;
constexpr double LOCKED_PICTURE_ALPHA = 0.3;
constexpr Point LEVEL_HINT_PLACE{80, 20};
constexpr LevelHint::Slide LEVEL_HINT_SLIDE{.startX = -110, .shownX = -25, .hiddenX = -110};

/// A picture that overhangs the tile on both axes is centred on it.
Ref<Bitmap> faceOf(const Ref<BitmapData>& picture) {
    const auto face = make<Bitmap>(picture);
    const Point excess{picture->width() - CategoryItem::SIZE, picture->height() - CategoryItem::SIZE};
    // A picture of 150 by 140 has an excess of 20 and 10 and goes to (-10, -5). One of 150 by 130
    // overhangs on one axis alone and stays at the corner.
    if (excess.x > 0 && excess.y > 0)
        face->setPosition(excess * -0.5);
    return face;
}

} // namespace

CategoryItem::CategoryItem(const Value& category, SmallHint smallHint) : BaseView(SIZE, SIZE), m_data(category) {
    // The fill is fully transparent and gives the tile its full square while no picture is there.
    // The children that follow are stacked in the order they are added, so the lock and the name
    // lie over the button.
    graphics().beginFill(0xFF0000, 0).drawRect(0, 0, SIZE, SIZE).endFill();
    m_placeholder = addChild(makeSymbol("asset_default_catetgory_icon"));
    m_placeholder->setHandCursor(true);
    buildButton();
    if (isLocked())
        buildLock(smallHint);
    buildLabel();
}

void CategoryItem::buildButton() {
    m_button = addChild(make<Button>());
    m_button->setEnabled(!isLocked());
    m_button->addEventListener(PointerEvent::MOUSE_DOWN, {this, &CategoryItem::handleButtonPress});
    m_button->addEventListener(PointerEvent::MOUSE_OVER, {this, [] { SoundAssets::play(SoundAssets::WORLD_OVER); }});
}

void CategoryItem::buildLock(SmallHint smallHint) {
    const auto hint =
        addChild(make<LevelHint>("asset_category_opens_hint", m_data["levelId"].toText(), LEVEL_HINT_SLIDE));
    hint->setPosition(LEVEL_HINT_PLACE);
    if (smallHint == SmallHint::Yes)
        hint->makeCompact();
    // The tile itself is listened to, as the button of a locked tile is disabled.
    addEventListener(PointerEvent::ROLL_OVER, {hint, &LevelHint::slideIn});
    addEventListener(PointerEvent::ROLL_OUT, {hint, &LevelHint::slideOut});

    const auto lock = addChild(makeSymbol("asset_lock_icon"));
    // Scaled first, because the centring below reads the scaled width. A lock 100 high gets a
    // scale of 65 / 100 = 0.65 and then stands at y = (130 - 65) / 2 = 32.5.
    lock->setScale(LOCK_HEIGHT / lock->height());
    lock->setPosition((SIZE - lock->width()) / 2, (SIZE - LOCK_HEIGHT) / 2);
    lock->ignorePointer();
}

void CategoryItem::buildLabel() {
    const std::string name = m_data["name"].toText();
    m_label = addChild(make<TextFieldExtended>(font_Badaboom, 0xFFFFFF, LABEL_SIZE, name, LABEL_STROKE, LABEL_DEPTH));
    m_label->setPosition((SIZE - m_label->width()) / 2, LABEL_Y);
    m_label->ignorePointer();
}

void CategoryItem::resume() {
    fetchPictures();
}

void CategoryItem::resign() {
    removeLoader();
}

void CategoryItem::fetchPictures() {
    if (hasPictures())
        return;
    // Comes before the check for running requests: resign may have removed the loader while they
    // went on, and a tile that comes back then spins again without asking twice.
    showLoader();
    if (awaitsPictures())
        return;
    // After a failure both are asked for again, even if one of them had arrived.
    load(m_normal, "imgRegular");
    load(m_hover, "imgOver");
}

void CategoryItem::load(Picture& picture, const char* fileKey) {
    // A picture has one request at a time; an older one must not answer into the same slot later.
    if (picture.request)
        picture.request->cancel();
    const PictureCallback store{this, [this, &picture](const Ref<BitmapData>& data) {
                                    // The button is dressed once, by whichever picture completes
                                    // the pair. If a retry brings the missing picture first, the
                                    // other one's second arrival finds the pair complete and does
                                    // not start the fade again.
                                    const bool wasDressed = hasPictures();
                                    picture.data = data;
                                    picture.isDue = false;
                                    if (hasPictures() && !wasDressed)
                                        dressButton();
                                }};
    const ErrorCallback fail{this, [this, &picture] {
                                 // A failed picture no longer counts as awaited, so whoever polls
                                 // awaitsPictures is not held up by it, and the next fetchPictures
                                 // may try again.
                                 picture.isDue = false;
                                 removeLoader();
                             }};
    // Set before the request is made, so that an answer during its construction would not have its
    // cleared flag overwritten.
    picture.isDue = true;
    picture.request = make<SrvActionGetAsset>(Config::assetUrl(m_data[fileKey].toText()), store, fail);
}

void CategoryItem::dressButton() {
    removeLoader();
    m_button->setUpState(faceOf(m_normal.data));
    m_button->setDownState(pressedLook(faceOf(m_normal.data)));
    m_button->setOverState(faceOf(m_hover.data));
    m_button->setHitTestState(make<Bitmap>(m_normal.data));

    // Pictures that come while the tile is off the screen, as a screen is made ready for its zoom, show at once: the
    // zoom's copy would otherwise catch the start of the fade.
    const double alpha = isLocked() ? LOCKED_PICTURE_ALPHA : 1;
    if (!stage()) {
        m_button->setAlpha(alpha);
        // A locked tile's picture is see-through at 0.3, so the placeholder stays beneath it for
        // good.
        if (!isLocked())
            m_placeholder->removeFromParent();
        return;
    }
    // The fade starts from nothing over the placeholder, which an unlocked tile drops only at the
    // end, so that no gap shows in between.
    m_button->setAlpha(0);
    if (isLocked())
        tween(*m_button).to(prop::alpha, alpha).seconds(1);
    else
        tween(*m_button).to(prop::alpha, alpha).seconds(1).then({m_placeholder, &Sprite::removeFromParent});
}

void CategoryItem::showLoader() {
    removeLoader();
    m_loader = makeSymbol("asset_loader1");
    m_loader->setPosition(m_placeholder->bounds().center());
    m_loader->ignorePointer();
    // Just above the button, and so still below the lock and the name.
    addChildAt(m_loader, getChildIndex(m_button) + 1);
}

void CategoryItem::removeLoader() {
    if (const Ref<Sprite> loader = std::exchange(m_loader, nullptr))
        loader->removeFromParent();
}

void CategoryItem::handleButtonPress(Event& event) {
    // The button's own press ends here, and the tile sends one of its own below. A listener on the
    // tile thus hears a single press, with the tile as its sender.
    event.stopPropagation();
    AppEventBus::fire(AppEventBus::CATEGORY_CLICK);
    dispatchEvent(PointerEvent(PointerEvent::MOUSE_DOWN));
}

void CategoryItem::setWeekendMode(bool weekendMode) {
    // The badge itself records the mode. Setting the same mode twice does nothing, which keeps a
    // second badge and a second tooltip from being registered.
    if (weekendMode == (m_weekendBadge != nullptr))
        return;
    if (weekendMode) {
        m_weekendBadge = addChild(makeSymbol("asset_weekendMode"));
        m_weekendBadge->setName("weekendMode");
        m_weekendBadge->setPosition((SIZE - m_weekendBadge->width()) / 2, BADGE_Y);
        TooltipHandlersCreator::registerListenersFor(m_weekendBadge, make<TooltipData>(WEEKEND_NOTICE));
    } else {
        // Has to come while m_weekendBadge still holds the badge, as the next line clears it.
        TooltipHandlersCreator::unregisterListenersFor(m_weekendBadge);
        std::exchange(m_weekendBadge, nullptr)->removeFromParent();
    }
    // There may be no plate yet, since it is built at the first write.
    if (m_plate)
        m_plate->setVisible(!weekendMode);
}

void CategoryItem::setClosed(bool closed) {
    m_isClosed = closed;
    refreshPlate();
}

void CategoryItem::setDurationTime(std::string text) {
    m_durationTime = std::move(text);
    refreshPlate();
}

void CategoryItem::setWinPercent(std::vector<std::string> forms) {
    m_winPercent = std::move(forms);
    refreshPlate();
}

void CategoryItem::buildPlate() {
    m_plate = makeSymbol("asset_sideGameInfo");
    m_plate->setPosition(toInt((SIZE - m_plate->width()) / 2), PLATE_Y);
    m_plate->ignorePointer();
    // Taking the name's index pushes the name up by one, so the plate lies beneath it.
    addChildAt(m_plate, getChildIndex(m_label));
}

void CategoryItem::refreshPlate() {
    if (m_weekendBadge)
        return;
    if (!m_plate)
        buildPlate();
    const auto timeTab = m_plate->child<Sprite>("time_tab");
    const auto winTab = m_plate->child<Sprite>("win_tab");

    timeTab->setVisible(!m_durationTime.empty());
    timeTab->child<TextField>("time")->setText(m_durationTime);
    // A closed game shows its closed tab in place of the chance to win, even if a figure is
    // stored.
    winTab->setVisible(!m_isClosed && !m_winPercent.empty());
    winTab->child<TextField>("win")->setFigure(m_winPercent);
    m_plate->child("closed_tab")->setVisible(m_isClosed);
    if (!m_isClosed && !winTab->visible())
        timeTab->setY(winTab->y());
}

} // namespace vq
