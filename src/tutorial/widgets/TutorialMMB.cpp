/*
 * Builds the message box from a stretching background, two text fields, a button and the mascot.
 * The constructor only creates the parts; layOut() later fills them with the card's current values
 * and places them. Texts and button are measured after their text is set, because the centring
 * depends on the new width.
 */
#include "tutorial/widgets/TutorialMMB.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/text/TextField.h"
#include "tutorial/widgets/TutorialMMBButton.h"

namespace vq {

namespace {

// The 10 by 10 middle, from (60, 60) to (70, 70), is what stretches, so the corners of the art
// keep their shape at any larger size.
constexpr Rect SLICE_GRID{60, 60, 10, 10};
constexpr TextFormat BODY_FORMAT{.font = font_VAG, .size = 20, .color = 0xFFFFFF, .align = TextAlign::Center};
constexpr Point BODY_PLACE{60, 50};
constexpr Size BODY_MARGINS{120, 20};
constexpr TextFormat TITLE_FORMAT{.font = font_Badaboom, .size = 50, .color = 0xFFFFFF, .align = TextAlign::Center};
constexpr GlowFilter TITLE_OUTLINE{.color = 0, .blurX = 8, .blurY = 8, .strength = 1000};
constexpr double TITLE_SLACK = 10;
constexpr double BUTTON_FROM_BOTTOM = 33;
constexpr double MASCOT_X = -15;
constexpr double MASCOT_FROM_BOTTOM = 30;

} // namespace

TutorialMMB::TutorialMMB(const Task& closeCallback, int mascotId) : TutorialCard(closeCallback) {
    m_bg = addChild(make<ScaleBitmap>(makeSymbol("TutorialAsset_MMB1_bg"), SLICE_GRID));
    m_textField = addChild(make<TextField>(BODY_FORMAT));
    m_textField->setWordWrap(true);
    m_textField->setPosition(BODY_PLACE);
    m_titleTextField = addChild(make<TextField>(TITLE_FORMAT));
    m_titleTextField->setAutoSize(AutoSize::Left);
    m_titleTextField->setFilters({TITLE_OUTLINE});
    m_button = make<TutorialMMBButton>();
    addButton(m_button);
    addMascot();
    setMascotId(mascotId);
    // The background's own size is the default until a caller asks for another.
    setSize(m_bg->width(), m_bg->height());
}

void TutorialMMB::layOut() {
    m_bg->setSize(width(), height());
    layOutTexts();
    layOutButton();
    // In a box 100 high the feet are at (-15, 70), a little outside the left edge.
    placeMascot({MASCOT_X, height() - MASCOT_FROM_BOTTOM});
}

void TutorialMMB::layOutTexts() {
    // A box 525 wide gives the body 405, which from x = 60 leaves 60 free on each side.
    m_textField->setSize(width() - BODY_MARGINS.width, height() - BODY_MARGINS.height);
    m_textField->setHtmlText(text());
    m_titleTextField->setText(titleText());
    // A title 205 wide in a box of 525 starts at (525 - 205 - 10) >> 1 = 155. Moving it up by half
    // its height centres it on the top edge.
    m_titleTextField->setPosition(toInt(width() - m_titleTextField->textWidth() - TITLE_SLACK) >> 1,
                                  -toInt(m_titleTextField->textHeight()) / 2);
}

void TutorialMMB::layOutButton() {
    m_button->setVisible(!buttonText().empty());
    m_button->setText(buttonText());
    // The button's middle stays about 33 above the bottom whatever its height: in a box 100 high,
    // a button 40 high is placed at 100 - 33 - 20 = 47.
    m_button->setPosition(toInt(width() - m_button->width()) >> 1,
                          height() - BUTTON_FROM_BOTTOM - toInt(m_button->height()) / 2);
}

// The setters only store values and restart the layout timer, so their order does not matter and
// one layout covers them all.
Ref<TutorialMMB> TutorialWidgetsFactory::getModalMessage(std::string title, std::string body, std::string buttonLabel,
                                                         const Task& closeCallback, Size size) {
    const auto box = make<TutorialMMB>(closeCallback);
    box->setTitleText(std::move(title));
    box->setText(std::move(body));
    box->setSize(size.width, size.height);
    box->setButtonText(std::move(buttonLabel));
    return box;
}

} // namespace vq
