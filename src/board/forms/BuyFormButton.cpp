/*
 * Turns one clip of art into a preset whose look follows two flags. The setters store a flag and
 * call `draw`, which works out every visibility and position anew, so the order of the setters
 * makes no difference. The label is added to the clip by the constructor, and a click on the
 * clip's "btn" goes out again as the wrapper's own event.
 */
#include "board/forms/BuyFormButton.h"

#include "board/forms/TradeObjectForm.h"
#include "runtime/display/PointerEvent.h"

namespace vq {

namespace {

constexpr LabelStyle COINS_LABEL{.box = {-3, 9}, .size = 13, .outline = 5, .outlineColor = 0x555555};
constexpr LabelStyle LEVERAGE_LABEL{.box = {-2, 5}, .size = 20, .outline = 5, .font = font_Badaboom, .outlineColor = 0};
constexpr Point LEVERAGE_ICON{-2, 1};
constexpr Point PRESSED_LABEL_SHIFT{2, 4};
constexpr Point PRESSED_ICON_SHIFT{2, 3};
constexpr int COINS_FRAME = 1;
constexpr int LEVERAGE_FRAME = 2;

} // namespace

BuyFormButton::BuyFormButton(Ref<Sprite> clip, int type, const std::string& text)
    : m_skin(std::move(clip)), m_isLeverage(type == TYPE_LEVERAGE) {
    const auto background = m_skin->child<MovieClip>("colorBG");
    background->gotoAndStop(m_isLeverage ? LEVERAGE_FRAME : COINS_FRAME);
    m_textField = m_skin->addChild(makeFormLabel(m_isLeverage ? LEVERAGE_LABEL : COINS_LABEL, text));
    // The background gives the label its size; the style's box supplies only the corner, which is
    // why both styles leave out width and height.
    m_textField->setSize(background->width(), background->height());
    m_skin->child<Sprite>("leverageIcon")->ignorePointer();
    m_skin->child("btn")->addEventListener(PointerEvent::CLICK,
                                           {this, [this] { dispatchEvent(Event(PointerEvent::CLICK)); }});
    draw();
}

const std::string& BuyFormButton::text() const {
    return m_textField->text();
}

void BuyFormButton::setFigure(std::vector<std::string> forms) {
    m_textField->setFigure(std::move(forms));
}

void BuyFormButton::setEnabled(bool enabled) {
    m_enabled = enabled;
    draw();
}

void BuyFormButton::setSelected(bool selected) {
    m_selected = selected;
    draw();
}

void BuyFormButton::draw() {
    // A selected preset swaps "btn" for the background, so it can't be clicked a second time.
    m_skin->child("btn")->setVisible(m_enabled && !m_selected);
    m_skin->child("colorBG")->setVisible(m_enabled && m_selected);

    const Point labelHome = (m_isLeverage ? LEVERAGE_LABEL : COINS_LABEL).box.topLeft();
    m_textField->setVisible(m_enabled);
    // The shift is added to the home position, not to the present one, so repeated draws don't
    // drift: a coins label stands at (-3, 9) or, selected, at (-1, 13).
    m_textField->setPosition(m_selected ? labelHome + PRESSED_LABEL_SHIFT : labelHome);

    const auto icon = m_skin->child("leverageIcon");
    icon->setVisible(m_enabled && m_isLeverage);
    icon->setPosition(m_selected ? LEVERAGE_ICON + PRESSED_ICON_SHIFT : LEVERAGE_ICON);
}

} // namespace vq
