/*
 * Builds one ticker item from live parts and, on request, swaps them for a single bitmap. The
 * constructor picks the layout from the item's data; useCapture puts the live parts back, and
 * capture replaces them once the wait allows it. The parts sprite is held by a member, so it
 * outlives its removal from the display and can be drawn again when the picture loads or the
 * screen density changes.
 */
#include "lobby/ticker/TickerViewItem.h"

#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "ui/skin/AssetFactory.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr uint32_t TEXT_COLOR = 0x005060;
constexpr double TEXT_SIZE = 11;
constexpr double MARGIN = 8;
constexpr double BODY_X_BESIDE_PICTURE = 35;
constexpr double BODY_Y = 15;
constexpr double BODY_HEIGHT = 32;
constexpr Rect SMALL_PICTURE{8, 19, 24, 24};
constexpr Size FULL_PICTURE{TickerViewItem::SIZE.width - 4, 48};
constexpr int PICTURE_PADDING = 2;
/// After that the picture is taken whatever it costs.
constexpr Milliseconds LONGEST_CAPTURE_WAIT = 500ms;

double screenDensity() {
    return Stage::current()->contentDensity().x;
}

Ref<TextField> makeText(Point place, double height) {
    auto field = AssetFactory::TextFieldWithStroke(font_arial, TEXT_COLOR, TEXT_SIZE, "", 0, 0, TextAlign::Left);
    field->setPosition(place);
    // The width runs from place.x to MARGIN short of the right edge: a body at 35 gets 200 - 35 -
    // 8 = 157.
    field->setSize(TickerViewItem::SIZE.width - place.x - MARGIN, height);
    return field;
}

} // namespace

TickerViewItem::TickerViewItem(TickerItemVO item)
    : m_item(std::move(item)),
      m_parts(addChild(make<Sprite>())),
      m_captureWait(LONGEST_CAPTURE_WAIT, {this, &TickerViewItem::capture}) {
    setHandCursor(true);
    setMouseChildren(false);
    m_parts->addChild(makeSymbol("assetTickerBack"))->setWidth(SIZE.width);

    // The cast gives null for a record of another kind, and such an item gets the text layout.
    const Ref<NewsVO> news = m_item.data.as<NewsVO>();
    if (news && news->isPromotion)
        buildFullIcon();
    else
        buildTexts();
    // Both builders set m_picture, so it exists here even when there is no icon to show.
    m_picture->setVisible(!m_item.iconPath.empty());
    m_picture->addEventListener(Event::COMPLETE, {this, &TickerViewItem::handlePictureLoaded});
}

void TickerViewItem::buildFullIcon() {
    m_picture =
        m_parts->addChild(make<Logo>(m_item.iconPath, FULL_PICTURE.width, FULL_PICTURE.height, PICTURE_PADDING));
}

void TickerViewItem::buildTexts() {
    m_title = m_parts->addChild(makeText({MARGIN, 0}, SMALL_PICTURE.y));

    m_picture =
        m_parts->addChild(make<Logo>(m_item.iconPath, SMALL_PICTURE.width, SMALL_PICTURE.height, PICTURE_PADDING));
    m_picture->setPosition(SMALL_PICTURE.topLeft());
    m_picture->setBackgroundColor(0xFFFFFF);

    const double bodyX = m_item.iconPath.empty() ? MARGIN : BODY_X_BESIDE_PICTURE;
    const auto body = m_parts->addChild(makeText({bodyX, BODY_Y}, BODY_HEIGHT));
    body->setWordWrap(true);
    if (m_item.bodyForms.empty())
        body->setHtmlText(m_item.body);
    else
        body->setHtmlFigure(m_item.bodyForms);
}

void TickerViewItem::setTytle(const std::string& title) {
    // A promotion has no title field, so its title is dropped.
    if (m_title)
        m_title->setText(title);
}

void TickerViewItem::keepSharp() {
    if (m_usesCapture && m_capturedDensity != screenDensity())
        useCapture();
}

void TickerViewItem::useCapture(bool use) {
    m_usesCapture = use;
    // Ends a wait left from an earlier call, so that turning the capture off is not undone by a
    // late picture.
    m_captureWait.cancel();
    removeChildren();
    addChild(m_parts);
    if (use)
        capture();
}

void TickerViewItem::capture() {
    if (!m_captureWait.isDue(*m_parts, SIZE.width, SIZE.height))
        return;
    // Remembered for keepSharp, which takes the picture again once the density differs.
    m_capturedDensity = screenDensity();
    removeChildren();
    addChild(make<Bitmap>(BitmapData::snapshot(*m_parts, SIZE.width, SIZE.height)));
}

} // namespace vq
