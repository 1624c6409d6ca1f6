/*
 * A speech bubble with text, an optional button, an arrow and a mascot's head on the arrow's side.
 * The setters only store a value and restart a short timer, and layOut then places everything in
 * one go. Positions are therefore out of date until the timer has fired. Closing comes from a
 * click on the button, the bubble or the stage, as chosen at construction, and runs the callback
 * once.
 */
#include "ui/widgets/TutorialSB.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/ScaleBitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "ui/widgets/TutorialSBButton.h"

#include <algorithm>

namespace vq {

namespace {

// The art is cut around this 5 by 5 area, so that stretching the bubble leaves its corners
// undistorted.
constexpr Rect SLICE_GRID{95, 25, 5, 5};
constexpr TextFormat TEXT_FORMAT{.font = font_VAG, .size = 18, .color = 0x005795};
constexpr double TEXT_INSET = 20;
constexpr double MIN_TEXT_HEIGHT = 70;
constexpr double AUTO_HEIGHT_PADDING = 60;
constexpr double BODY_X_BESIDE_LEFT_ARROW = 16;
constexpr double LEFT_ARROW_X = -10;
constexpr double RIGHT_ARROW_OVERLAP = 7;
constexpr double ARROW_FROM_BOTTOM = 28;
constexpr double HEAD_DISTANCE = 80;
constexpr Milliseconds LAYOUT_DELAY = 10ms;

} // namespace

TutorialSB::TutorialSB(const Task& closeCallback, CloseOn closeOn)
    : m_closeCallback(closeCallback), m_layoutTimer(LAYOUT_DELAY, {this, &TutorialSB::layOut}, Timer::ONCE) {
    buildParts();
    listenForClose(closeOn);
    // Takes the art's own height as the default and, by restarting the timer, also brings about
    // the first layout.
    setHeight(m_bg->height());
}

void TutorialSB::buildParts() {
    m_container = addChild(make<Sprite>());
    m_bg = m_container->addChild(make<ScaleBitmap>(makeSymbol("TutorialAsset_SB_bg"), SLICE_GRID));
    m_arrowLeft = m_container->addChild(makeSymbol("TutorialAsset_SB_bg_arr_left"));
    m_arrowRight = m_container->addChild(makeSymbol("TutorialAsset_SB_bg_arr_right"));
    m_textField = m_container->addChild(make<TextField>(TEXT_FORMAT));
    // Wrapping at a fixed width lets the text grow only in height, which layOutBody measures.
    m_textField->setWordWrap(true);
    m_textField->setWidth(m_bg->width() - 2 * TEXT_INSET);
    m_textField->setAutoSize(AutoSize::Left);
    m_button = m_container->addChild(make<TutorialSBButton>());
    // The head has a holder of its own, so it can be moved and mirrored apart from its frame
    // choice.
    m_mascotHeadContainer = m_container->addChild(make<Sprite>());
    m_mascotHead = m_mascotHeadContainer->addChild(makeSymbol("TutorialAsset_MHW"));
    m_mascotHead->stop();
}

void TutorialSB::listenForClose(CloseOn closeOn) {
    const Listener closer{this, &TutorialSB::close};
    if (closeOn == CloseOn::Button) {
        m_button->addEventListener(PointerEvent::CLICK, closer);
    } else if (closeOn == CloseOn::Click) {
        addEventListener(PointerEvent::CLICK, closer);
    } else {
        // The stage can be reached only while the bubble is on it, so the listener is added on
        // arrival and taken off on leaving. Without the removal, the stage would go on calling a
        // bubble that is gone.
        addEventListener(Event::ADDED_TO_STAGE,
                         {this, [this, closer] { stage()->addEventListener(PointerEvent::CLICK, closer); }});
        addEventListener(Event::REMOVED_FROM_STAGE,
                         {this, [this, closer] { stage()->removeEventListener(PointerEvent::CLICK, closer); }});
    }
}

void TutorialSB::close(Event& click) {
    // Later clicks return here, before their propagation is stopped.
    if (std::exchange(m_isClosed, true))
        return;
    click.stopImmediatePropagation();
    // The callback is taken out of the member before it runs, so the bubble no longer holds on to
    // it afterwards.
    std::exchange(m_closeCallback, nullptr)();
}

void TutorialSB::setText(std::string text) {
    m_text = std::move(text);
    // Restarting puts the layout off again, so several setters called in a row lead to a single
    // layout.
    m_layoutTimer.restart();
}

void TutorialSB::setButtonText(std::string text) {
    m_buttonText = std::move(text);
    m_layoutTimer.restart();
}

void TutorialSB::setAutoHeight(bool autoHeight) {
    m_autoHeight = autoHeight;
    m_layoutTimer.restart();
}

void TutorialSB::setDirection(Direction direction) {
    m_direction = direction;
    m_layoutTimer.restart();
}

void TutorialSB::setMascotHeadId(int id) {
    m_mascotHeadId = id;
    m_layoutTimer.restart();
}

void TutorialSB::setHeight(double height) {
    m_height = height;
    m_layoutTimer.restart();
}

void TutorialSB::layOut() {
    // The body goes first, because the arrow, the head and the button are placed from its position
    // and height.
    layOutBody();
    layOutArrowAndHead();
    layOutButton();
}

void TutorialSB::layOutBody() {
    m_bg->setX(m_direction == DIRECTION_LEFT ? BODY_X_BESIDE_LEFT_ARROW : 0);
    m_textField->setPosition(m_bg->x() + TEXT_INSET, TEXT_INSET);
    m_textField->setText(m_text);
    // The text must be set before it is measured. A height of 50 counts as 70 and gives 130, while
    // 120 gives 180.
    const double fitted = std::max(MIN_TEXT_HEIGHT, m_textField->textHeight()) + AUTO_HEIGHT_PADDING;
    m_bg->setHeight(m_autoHeight ? fitted : m_height);
}

void TutorialSB::layOutArrowAndHead() {
    const bool isLeft = m_direction == DIRECTION_LEFT;
    const Ref<DisplayObject>& arrow = isLeft ? m_arrowLeft : m_arrowRight;
    // A body 130 high and an arrow 30 high give 130 - 28 - 30 = 72.
    const double arrowY = m_bg->height() - ARROW_FROM_BOTTOM - arrow->height();
    m_arrowLeft->setVisible(isLeft);
    m_arrowRight->setVisible(!isLeft);
    m_arrowLeft->setPosition(LEFT_ARROW_X, arrowY);
    m_arrowRight->setPosition(m_bg->width() - RIGHT_ARROW_OVERLAP, arrowY);
    // Shifts the whole bubble so that the arrow's middle lies at the widget's y of 0: here -72 -
    // 15 = -87. A right arrow also ends at x 0, so the caller places the bubble by its arrow.
    m_container->setPosition(isLeft ? 0 : -arrow->bounds().right(), -arrowY - toInt(arrow->height()) / 2);

    const Rect body = m_bg->bounds();
    m_mascotHeadContainer->setPosition(isLeft ? body.left() - HEAD_DISTANCE : body.right() + HEAD_DISTANCE, arrowY);
    // The art is mirrored for the right side, so that one symbol serves both.
    m_mascotHeadContainer->setScaleX(isLeft ? 1 : -1);
    m_mascotHead->gotoAndStop(m_mascotHeadId);
}

void TutorialSB::layOutButton() {
    m_button->setVisible(!m_buttonText.empty());
    m_button->setText(m_buttonText);
    // Centres the button in whole pixels and lets its lower half hang over the edge. A body 300
    // wide and a button 101 wide give 199 >> 1 = 99, and a button 40 high on a body of 130 starts
    // at 110.
    m_button->setPosition(m_bg->x() + (toInt(m_bg->width() - m_button->width()) >> 1),
                          m_bg->height() - toInt(m_button->height()) / 2);
}

} // namespace vq
