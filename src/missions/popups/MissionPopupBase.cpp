/*
 * Draws the popup frame from mirrored, stretched pieces of art and turns clicks on its buttons
 * into bubbling mission events. A skin change rebuilds the pieces at once but leaves their layout
 * to a short delay, while a size change lays them out immediately. The layout pass places the
 * pieces first, then the buttons, whose positions are read from the pieces. Buttons live in a
 * sprite of their own, so rebuilding the background does not touch them.
 */
#include "missions/popups/MissionPopupBase.h"

#include "missions/MissionViewEvent.h"
#include "missions/widgets/MissionButtonWithLabel.h"
#include "missions/widgets/MissionViewParts.h"
#include "runtime/base/Clock.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/display/Shape.h"
#include "ui/skin/AssetFactory.h"

#include <cmath>

namespace vq {

namespace {

using namespace MissionsAssets;

enum class ActionButton { None, Play, Collect };

struct Skin {
    const char* top;
    const char* middle;
    const char* bottom;
    ActionButton button;
};

// Indexed by SkinType, so the rows must keep the order of that enum. SKIN_TYPE_TIMER_BOTTOM, for
// one, has the value 3 and takes the fourth row: default top, timer bottom, play button.
constexpr Skin SKINS[] = {
    {MissionPopupTopDefault, MissionPopupMid, MissionPopupBottomDefault, ActionButton::None},
    {MissionPopupTopTimer, MissionPopupMid, MissionPopupBottomDefault, ActionButton::None},
    {MissionPopupTopTimer, MissionPopupMid, MissionPopupBottomTimer, ActionButton::Play},
    {MissionPopupTopDefault, MissionPopupMid, MissionPopupBottomTimer, ActionButton::Play},
    {MissionPopupTopLight, MissionPopupMidLight, MissionPopupBottomButton, ActionButton::Collect},
    {MissionPopupTopTimer, MissionPopupMidLight, MissionPopupBottomButton, ActionButton::Collect},
};

// The x of the one-pixel column that is stretched when a piece is widened; the art on both sides
// of it keeps its shape.
constexpr double STRETCHED_COLUMN = 120;
/// The clear bands of the art above and below the card.
constexpr double TOP_MARGIN = 42;
constexpr double BOTTOM_MARGIN = 64;
/// The rays that shine on the card, and how far they stay inside its frame.
constexpr const char* LIGHT_SYMBOL = "MissionPopupLight";
constexpr double LIGHT_INSET = 18;
constexpr double CLOSE_OVERHANG = 10;
constexpr double CLOSE_ABOVE_MIDDLE = 10;
constexpr double PLAY_BUTTON_DROP = 10;
constexpr double COLLECT_BUTTON_DROP = 30;
constexpr double PLAY_LABEL_RISE = 22;
constexpr double PLAY_LABEL_HEIGHT = 28;
constexpr MissionButtonLook COLLECT_BUTTON_LOOK{MissionCollectBtnUp, MissionCollectBtnOver, 30, 0xDC6502};
constexpr auto LAYOUT_DELAY = 10ms;

// A scaleX of -1 mirrors the art, which then extends to the left of its x.
Ref<DisplayObject> makePiece(const char* symbol, double scaleX = 1) {
    const auto art = makeSymbol(symbol);
    const auto piece = make<ScaleBitmap>(art, Rect{STRETCHED_COLUMN, 0, 1, art->height()});
    piece->setScaleX(scaleX);
    return piece;
}

Ref<SimpleButton> makePictureButton(const char* upSymbol, const char* overSymbol) {
    // One picture serves every state but the resting one.
    const auto over = makeSymbol(overSymbol);
    return make<SimpleButton>(makeSymbol(upSymbol), over, over, over);
}

} // namespace

MissionPopupBase::MissionPopupBase(SkinType skinType, double width, double height)
    : m_skinType(skinType),
      m_size{width, height},
      m_background(addChild(make<Sprite>())),
      m_content(addChild(make<Sprite>())),
      m_buttons(addChild(make<Sprite>())) {
    m_closeButton = m_buttons->addChild(makePictureButton(MissionPopupCloseBtnUp, MissionPopupCloseBtnOver));
    m_closeButton->setName("missionCloseBtn");
    m_closeButton->addEventListener(PointerEvent::CLICK, {this, &MissionPopupBase::dispatchCloseClick});
    buildFrame();
}

void MissionPopupBase::setSkinType(SkinType skinType) {
    if (std::exchange(m_skinType, skinType) != skinType)
        buildFrame();
}

bool MissionPopupBase::hasTimerTop() const {
    // Compares the text of the symbol names, not their addresses. MissionPopupManager asks this to
    // leave room for the timer above the popup.
    return std::string_view(SKINS[m_skinType].top) == MissionPopupTopTimer;
}

void MissionPopupBase::buildFrame() {
    const Skin& skin = SKINS[m_skinType];
    m_background->removeChildren();
    m_topLeft = m_background->addChild(makePiece(skin.top));
    m_topRight = m_background->addChild(makePiece(skin.top, -1));
    m_bottomLeft = m_background->addChild(makePiece(skin.bottom));
    m_bottomRight = m_background->addChild(makePiece(skin.bottom, -1));
    m_middle = m_background->addChild(makePiece(skin.middle));
    m_light = addPicture(*m_background, LIGHT_SYMBOL);

    // An action button is built once and then kept, even when a later skin names another kind or
    // none.
    if (!m_actionButton && skin.button == ActionButton::Play)
        buildPlayButton();
    if (!m_actionButton && skin.button == ActionButton::Collect)
        adoptActionButton(make<MissionButtonWithLabel>(m_actionButtonLabel, COLLECT_BUTTON_LOOK));
    // The constructor comes through here too, when a direct call could not reach an override of
    // updateBackground. The delayed call runs on the finished object.
    after(LAYOUT_DELAY, {this, &MissionPopupBase::updateBackground});
}

void MissionPopupBase::buildPlayButton() {
    const auto button = makePictureButton(MissionPopupPlayBtnUp, MissionPopupPlayBtnOver);
    m_playLabel = addLabel(*m_buttons, {font_VAG, 18, 0xFEECC2, TextAlign::Center},
                           {0, 0, button->width(), PLAY_LABEL_HEIGHT}, m_actionButtonLabel);
    m_playLabel->setFilters({AssetFactory::textOutline(3, 0x08A3DD)});
    adoptActionButton(button);
}

void MissionPopupBase::adoptActionButton(const Ref<Sprite>& button) {
    m_actionButton = m_buttons->addChild(button);
    m_actionButton->setName("missionActionBtn");
    m_actionButton->addEventListener(PointerEvent::CLICK, {this, &MissionPopupBase::dispatchActionButtonClick});
}

void MissionPopupBase::setActionButtonLabel(std::string label) {
    // Kept as well as shown, because a later skin may build the button. The play button built
    // during construction starts with an empty label and gets its text here.
    m_actionButtonLabel = std::move(label);
    if (m_playLabel)
        m_playLabel->setText(m_actionButtonLabel);
    if (const auto collectButton = m_actionButton.as<MissionButtonWithLabel>())
        collectButton->setLabel(m_actionButtonLabel);
}

void MissionPopupBase::setWidth(double width) {
    m_size.width = width;
    updateBackground();
}

void MissionPopupBase::setHeight(double height) {
    m_size.height = height;
    updateBackground();
}

void MissionPopupBase::updateBackground() {
    layOutPieces();
    layOutButtons();

    // In a frame of 480 by 460 the card starts at y 42 and is 460 - 42 - 64 = 354 high. The light
    // then lies at 18, 60 and measures 444 by 318.
    const Rect card{0, TOP_MARGIN, width(), height() - TOP_MARGIN - BOTTOM_MARGIN};
    m_light->setPosition(LIGHT_INSET, card.y + LIGHT_INSET);
    m_light->setSize(card.width - 2 * LIGHT_INSET, card.height - 2 * LIGHT_INSET);
    // Limits the background's pointer area to the card, so that the clear bands above and below it
    // do not catch clicks.
    const auto hitArea = make<Shape>();
    hitArea->graphics().beginFill(0).drawRect(card.x, card.y, card.width, card.height).endFill();
    m_background->setHitArea(hitArea);
}

// In a frame of odd width the right halves take the spare pixel, or a gap would show between the halves.
void MissionPopupBase::layOutPieces() {
    // A width of 485 gives 242 to the left halves and 243 to the right ones.
    const double half = std::floor(width() / 2);
    const double top = m_topLeft->height();
    const double bottom = height() - m_bottomLeft->height();
    m_topLeft->setWidth(half);
    m_topRight->setWidth(width() - half);
    // The mirrored halves are placed by their right edge, hence the full width as x.
    m_topRight->setX(width());
    m_middle->setY(top);
    m_middle->setSize(width(), bottom - top);
    m_bottomLeft->setWidth(half);
    m_bottomLeft->setY(bottom);
    m_bottomRight->setWidth(width() - half);
    m_bottomRight->setPosition(width(), bottom);
}

// Needs the positions that layOutPieces has just set.
void MissionPopupBase::layOutButtons() {
    m_closeButton->setPosition(width() - m_closeButton->width() + CLOSE_OVERHANG,
                               m_middle->y() - m_closeButton->height() - CLOSE_ABOVE_MIDDLE);
    if (!m_actionButton)
        return;
    // The width of the bottom left piece is the middle of the frame. With a half of 240 and a
    // button 101 wide, x is 240 - 50 = 190. A play label exists only beside a play button, so it
    // also selects the drop.
    m_actionButton->setPosition(m_bottomLeft->width() - std::floor(m_actionButton->width() / 2),
                                m_bottomLeft->y() + (m_playLabel ? PLAY_BUTTON_DROP : COLLECT_BUTTON_DROP));
    // The label is 28 high and rises 22, so its box reaches 6 into the button.
    if (m_playLabel)
        m_playLabel->setPosition(m_actionButton->x(), m_actionButton->y() - PLAY_LABEL_RISE);
}

void MissionPopupBase::dispatchActionButtonClick() {
    dispatchEvent(MissionViewEvent(MissionViewEvent::MISSION_VIEW_START_CLICK, Bubbles::Yes));
}

void MissionPopupBase::dispatchCloseClick() {
    dispatchEvent(MissionViewEvent(MissionViewEvent::MISSION_VIEW_CLOSE_CLICK, Bubbles::Yes));
}

void MissionPopupBase::destroy() {
    // Removal names the same object and method pairs that were registered.
    m_closeButton->removeEventListener(PointerEvent::CLICK, {this, &MissionPopupBase::dispatchCloseClick});
    if (m_actionButton)
        m_actionButton->removeEventListener(PointerEvent::CLICK, {this, &MissionPopupBase::dispatchActionButtonClick});
}

} // namespace vq
