/*
 * Draws one world as a stack of layers and changes them as its data, its picture and the pointer
 * change. The constructor puts down placeholder, glow, lettering, sign and question mark, and
 * setData() then adds or removes the lock. resume() asks for the picture, and handlePicture()
 * fades it in above the glow while the placeholder fades out; resign() clears the loader and the
 * sparkles. m_picture, m_loader, m_lock and m_levelHint double as state: null means that the part
 * is not there.
 */
#include "lobby/map/WorldItem.h"

#include "core/config/Config.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "data/actions/SrvActionGetAsset.h"
#include "data/model/Universe.h"
#include "lobby/LevelHint.h"
#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Props.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"
#include "ui/animation/FXOverlay.h"
#include "ui/controls/TextFieldExtended.h"
#include "ui/tooltips/TooltipHandlersCreator.h"
#include "ui/tooltips/TooltipManager.h"
#include "ui/widgets/Sparkle.h"
#include "ui/widgets/WorldLabelArrow.h"

namespace vq {

namespace {

constexpr double WIDTH = 256;
constexpr double HEIGHT = 274;
constexpr uint32_t DEFAULT_COLOR = 0xFFFFFF;
constexpr double PLACEHOLDER_ALPHA = 0.5;
constexpr double LOCKED_PICTURE_ALPHA = 0.8;
constexpr double BRIGHTENING = 1.2;
constexpr Point LOADER_OFFSET{4, 90};
constexpr double LABEL_SIZE = 30;
constexpr double LABEL_STROKE = 8;
constexpr Point QUESTION_MARK_OFFSET{18, 16};
constexpr Point PLATE_OVERHANG{7, 2};
constexpr double PLATE_TIP_Y = 36;
constexpr double ARROW_Y = 20;

constexpr double LOCK_WIDTH = 65;
constexpr double LOCK_LIFT = 30;
constexpr Point LEVEL_HINT_PLACE{140, 70};
constexpr LevelHint::Slide LEVEL_HINT_SLIDE{.startX = -130, .shownX = -10, .hiddenX = -50};

constexpr double SPARKLE_CHANCE = 0.1;
constexpr double SPARKLE_SECONDS = 0.4;
constexpr Size SPARKLE_MARGIN{40, 10};

} // namespace

// m_label has to exist before buildQuestionMark(), which measures it, and setData() runs last so
// that a lock and its hint go on top of the other layers. On mobile no roll-over listeners are
// set; WorldSection calls handleMouseOver() and handleMouseOut() itself when an island is pressed.
WorldItem::WorldItem(const Value& world) : BaseView(WIDTH, HEIGHT), m_data(world) {
    setHandCursor(true);
    buildIsland();
    buildLabel();
    const auto hotSpot = addChild(makeSymbol("asset_wolrd_item_hot_spot_sprite"));
    // Alpha 0 hides the shape, yet as the hit area it still decides where the island answers the
    // pointer.
    hotSpot->setAlpha(0);
    hotSpot->ignorePointer();
    setHitArea(hotSpot);
    buildQuestionMark();
    setData(world);

    if (!Config::isMobile()) {
        addEventListener(PointerEvent::ROLL_OVER, {this, &WorldItem::handleMouseOver});
        addEventListener(PointerEvent::ROLL_OUT, {this, &WorldItem::handleMouseOut});
        addEventListener(PointerEvent::MOUSE_DOWN, {this, &WorldItem::stopSparkles});
    }
}

void WorldItem::buildIsland() {
    m_placeholder = addChild(makeSymbol("asset_empty_world"));
    m_placeholder->setAlpha(PLACEHOLDER_ALPHA);
    m_placeholder->ignorePointer();

    m_glow = addChild(makeSymbol("asset_worldSelected"));
    m_glow->setAlpha(0);
    m_glow->ignorePointer();
    tint(*m_glow);
}

void WorldItem::buildLabel() {
    const std::string name = StringUtils::toUpperCase(m_data["name"].toText());
    m_label = addChild(make<TextFieldExtended>(font_Badaboom, color(), LABEL_SIZE, name, LABEL_STROKE, 0));
    // A label 100 wide starts at (256 - 100) / 2 = 78. One wider than the island gets a negative x
    // and sticks out equally on both sides.
    m_label->setX((WIDTH - m_label->width()) / 2);
    m_label->ignorePointer();
}

/// The names of the lower row lie across the islands of the upper one, so each stands on a sign that points to its own.
void WorldItem::buildNamePlate(const Rect& lettering) {
    const auto sign = make<Sprite>();
    // Taking over the label's index moves the label up by one, so the sign lies directly beneath
    // the lettering.
    addChildAt(sign, getChildIndex(m_label));

    const auto addPlate = [&](const char* symbol) {
        const auto plate = sign->addChild(makeSymbol(symbol));
        plate->setPosition(lettering.left() - PLATE_OVERHANG.x, -PLATE_OVERHANG.y);
        // The overhang counts on both sides: lettering 100 wide gives a plate of 100 + 2 * 7 =
        // 114, starting 7 to the left of it.
        plate->setWidth(lettering.width + 2 * PLATE_OVERHANG.x);
        return plate;
    };
    tint(*addPlate("worldNamePlate"));
    addPlate("worldNamePlateGloss");

    const auto tip = sign->addChild(makeSymbol("worldNamePlateTip"));
    tip->setPosition(WIDTH / 2, PLATE_TIP_Y);
    tint(*tip->child("back"));
}

void WorldItem::buildQuestionMark() {
    const auto mark = addChild(makeSymbol("WorldQuesitionMark"));
    mark->setName("questionMark");
    mark->setMouseChildren(false);
    // Measured from the end of the text, not of the field. A mark 30 high gets y = 16 - 15 = 1.
    mark->setPosition(m_label->x() + m_label->textWidth() + QUESTION_MARK_OFFSET.x,
                      QUESTION_MARK_OFFSET.y - toInt(mark->height() / 2));
    tint(*mark->child("back"));
    // The plate runs from the label's corner to the middle of the mark, so the mark must have its
    // final position before its bounds are read here.
    buildNamePlate(Rect::between(m_label->position(), mark->bounds().center()));

    m_hint = make<TooltipData>(Lexicon::get("worlds.hint.WORLD_" + std::to_string(id())));
    // Below the mark, over its own island: above it the hint of a world in the upper row would cover the toolbar.
    m_hint->direction = TooltipData::BELOW;
    if (Config::isMobile())
        mark->addEventListener(PointerEvent::MOUSE_DOWN, {this, &WorldItem::handleQuestionPress});
    else
        TooltipHandlersCreator::registerListenersFor(mark, m_hint);
}

// Without a colour in the data the art keeps its own colours, whereas color() then gives white for
// the lettering and the sparkles.
void WorldItem::tint(DisplayObject& view) const {
    if (!m_data["color"].isNull())
        view.setColorTransform(ColorTransform::tint(color()));
}

uint32_t WorldItem::color() const {
    return m_data["color"].isNull() ? DEFAULT_COLOR : m_data["color"].toInt();
}

void WorldItem::setData(const Value& world) {
    m_data = world;
    // Compares the new data with the lock on display, so setting the same state again changes
    // nothing. Lock and level hint come and go together, and both pointers are cleared because the
    // hover handlers test m_levelHint.
    if (isLocked() && !m_lock) {
        addLock();
    } else if (!isLocked() && m_lock) {
        std::exchange(m_lock, nullptr)->removeFromParent();
        std::exchange(m_levelHint, nullptr)->removeFromParent();
    }
}

void WorldItem::addLock() {
    const Value level = Universe::shared().getLevelByID(m_data["levelId"].toInt());
    m_levelHint = addChild(make<LevelHint>("asset_world_opens_hint", level["number"].toText(), LEVEL_HINT_SLIDE));
    m_levelHint->setPosition(LEVEL_HINT_PLACE);

    m_lock = addChild(makeSymbol("asset_lock_icon"));
    // The width is read while the art is unscaled, and the height below only after scaling. Art of
    // 130 by 160 gets scale 0.5, so its height is 80 and it stands at x = 95.5, y = (274 - 80) / 2
    // - 30 = 67.
    m_lock->setScale(LOCK_WIDTH / m_lock->width());
    m_lock->setPosition((WIDTH - LOCK_WIDTH) / 2, (HEIGHT - m_lock->height()) / 2 - LOCK_LIFT);
    m_lock->ignorePointer();
}

void WorldItem::resume() {
    if (m_picture)
        return;
    if (!m_loader) {
        m_loader = makeSymbol("asset_loader_world");
        m_loader->setPosition(Point{(WIDTH - m_loader->width()) / 2, 0} + LOADER_OFFSET);
        m_loader->ignorePointer();
        // The placeholder is still a child here: it is dropped only after m_picture is set, and
        // then the early return above has already left.
        addChildAt(m_loader, getChildIndex(m_placeholder) + 1);
    }
    if (m_request)
        m_request->cancel();
    // A failed load just removes the loader. m_picture stays null, so the next resume() asks
    // again.
    m_request = make<SrvActionGetAsset>(Config::assetUrl(m_data["imgRegular"].toText()),
                                        PictureCallback{this, &WorldItem::handlePicture},
                                        ErrorCallback{this, &WorldItem::removeLoader});
}

void WorldItem::resign() {
    removeLoader();
    stopSparkles();
}

void WorldItem::handlePicture(const Ref<BitmapData>& picture) {
    // resign() does not cancel the request, so a picture may come when the loader is already gone;
    // removeLoader() then does nothing.
    removeLoader();
    m_picture = make<Bitmap>(picture);
    m_picture->setAlpha(0);
    addChildAt(m_picture, getChildIndex(m_glow) + 1);

    // The placeholder reaches alpha 0 after 0.8 seconds and is removed when the picture's
    // one-second fade ends, so its removal cannot be seen.
    const Task dropPlaceholder{this, [this] { std::exchange(m_placeholder, nullptr)->removeFromParent(); }};
    tween(*m_picture).to(prop::alpha, isLocked() ? LOCKED_PICTURE_ALPHA : 1).seconds(1).then(dropPlaceholder);
    tween(*m_placeholder).to(prop::alpha, 0).seconds(0.8);
}

void WorldItem::removeLoader() {
    if (const Ref<Sprite> loader = std::exchange(m_loader, nullptr))
        loader->removeFromParent();
}

void WorldItem::handleMouseOver() {
    animateIn();
    // This transform belongs to the whole island, while the world's tint sits on single children,
    // so resetting it in handleMouseOut() leaves the tint alone.
    setColorTransform({BRIGHTENING, BRIGHTENING, BRIGHTENING});
    if (m_levelHint)
        m_levelHint->slideIn();
    addEventListener(Event::ENTER_FRAME, {this, &WorldItem::maybeSparkle});
}

void WorldItem::handleMouseOut() {
    animateOut();
    setColorTransform({});
    if (m_levelHint)
        m_levelHint->slideOut();
    stopSparkles();
}

void WorldItem::animateIn(double time) {
    tween(*m_glow).to(prop::alpha, 1).seconds(time);
}

void WorldItem::animateOut(double time) {
    tween(*m_glow).to(prop::alpha, 0).seconds(time);
}

void WorldItem::showArrows(int colorId) {
    // Clearing the old pair first keeps repeated calls from piling up arrows.
    hideArrows();
    m_arrows = {addChild(make<WorldLabelArrow>(colorId)),
                addChild(make<WorldLabelArrow>(colorId, WorldLabelArrow::Mirrored::Yes))};
    m_arrows.front()->setPosition(m_label->x(), ARROW_Y);
    m_arrows.back()->setPosition(m_label->x() + m_label->width() + 2, ARROW_Y);
}

void WorldItem::hideArrows() {
    for (const Ref<Sprite>& arrow : std::exchange(m_arrows, {}))
        arrow->removeFromParent();
}

void WorldItem::handleQuestionPress(Event& event) {
    // Without this the same press would go on to the island and open its world, and then reach the
    // stage, where the listener added below waits to close the hint.
    event.stopPropagation();
    TooltipManager::getInstance().show(m_hint);
    stage()->addEventListener(PointerEvent::MOUSE_DOWN, {this, &WorldItem::hideHint});
}

void WorldItem::hideHint() {
    // The hint closes on one press anywhere, then stops listening. Stage::current() is used since
    // the island itself may have left the stage by then, when stage() is null.
    Stage::current()->removeEventListener(PointerEvent::MOUSE_DOWN, {this, &WorldItem::hideHint});
    TooltipManager::getInstance().hide();
}

void WorldItem::stopSparkles() {
    removeEventListener(Event::ENTER_FRAME, {this, &WorldItem::maybeSparkle});
}

void WorldItem::maybeSparkle() {
    // With a chance of 0.1 a fraction up to 0.9 ends the call, so about one frame in ten makes a
    // sparkle.
    if (!stage() || randomFraction() <= 1 - SPARKLE_CHANCE)
        return;
    const Rect label{m_label->x(), m_label->y(), m_label->width(), m_label->height()};
    // Sparkles live in the shared overlay, not in the island, so the label's rectangle is
    // converted to global coordinates before a random point in it is picked.
    const Rect area = globalMatrix().map(label).inflated(SPARKLE_MARGIN.width, SPARKLE_MARGIN.height);
    const auto sparkle = FXOverlay::shared().addChild(make<Sparkle>(SPARKLE_SECONDS, color(), BlendMode::Screen));
    sparkle->setX(area.x + randomFraction() * area.width);
    sparkle->setY(area.y + randomFraction() * area.height);
}

} // namespace vq
