/*
 * Draws a friend's row as a mark beside a name. New data sets the name first and then the mark,
 * because choosing the mark also fits the name, and fitting measures the text already in the
 * field. A click passes the stored record to the callback.
 */
#include "social/friends/UserWithCBItemRender.h"

#include "runtime/display/PointerEvent.h"
#include "social/SocialRows.h"
#include "social/SocialViews.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr double LINE_WIDTH = 300;
constexpr double LINE_ALPHA = 0.8;
constexpr double HOVER_ALPHA = 0.8;
constexpr Point MARK_PLACE{3, 5};
constexpr Rect NAME_BOX{23, 0, 179, UserWithCBItemRender::HEIGHT};
constexpr double NAME_SIZE = 14;
constexpr double TWO_LINE_NAME_SIZE = 11;
/// The list of the chosen is the narrower one.
constexpr double CHECKED_NAME_WIDTH = 115;

} // namespace

UserWithCBItemRender::UserWithCBItemRender(double width, double height) : ListItemRenderer(width, height) {
    // This fill is fully transparent: it shows nothing, but makes the gaps between mark and name
    // part of the row's hit area.
    graphics().beginFill(0, 0).drawRect(0, 0, LINE_WIDTH, HEIGHT).endFill();
    graphics().beginFill(0xFFFFFF, LINE_ALPHA).drawRect(0, HEIGHT - 1, LINE_WIDTH, 1).endFill();
    m_mark = addChild(make<Sprite>());
    m_mark->setPosition(MARK_PLACE);
    m_name = addLabel(*this, NAME_BOX, {.size = NAME_SIZE});

    setMouseChildren(false);
    setHandCursor(true);
    addEventListener(PointerEvent::ROLL_OVER, {this, [this] { setAlpha(HOVER_ALPHA); }});
    addEventListener(PointerEvent::ROLL_OUT, {this, [this] { setAlpha(1); }});
    addEventListener(PointerEvent::CLICK, {this, [this] { clickCB(m_data); }});
}

void UserWithCBItemRender::setData(const Value& data) {
    m_data = data;
    m_name->setText(fullNameOf(data));
    setChecked(data["checked"].isTruthy());
}

void UserWithCBItemRender::setChecked(bool checked) {
    // The row can be marked again and again, so the old icon must go first or the icons would pile
    // up.
    m_mark->removeChildren();
    m_mark->addChild(makeSymbol(checked ? SkinAssets::MINUS_ICON : SkinAssets::PLUS_ICON));
    fitName(checked ? CHECKED_NAME_WIDTH : NAME_BOX.width);
}

// A name that would have to shrink beyond reading goes on two small lines instead.
void UserWithCBItemRender::fitName(double width) {
    // Wrapping and size are reset before measuring, because an earlier, longer name may have left
    // the field in its two-line form.
    m_name->setWordWrap(false);
    m_name->setTextSize(NAME_SIZE);
    m_name->setSize(width, HEIGHT);
    // Scales the width measured at size 14 down to size 11. With 115 to fill, a text 146 wide
    // comes to about 114.7 and is left unwrapped here, while one of 147 comes to 115.5 and is
    // wrapped.
    if (m_name->textWidth() * TWO_LINE_NAME_SIZE / NAME_SIZE > width) {
        m_name->setWordWrap(true);
        m_name->setTextSize(TWO_LINE_NAME_SIZE);
    }
    m_name->setY(0);
    centerUpright(*m_name);
}

} // namespace vq
