/*
 * Runs the parts of a card that do not depend on its look: the delayed layout, the mascot's pose
 * and place, and closing on a click.
 */
#include "tutorial/widgets/TutorialCard.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "ui/popups/PopupManager.h"

namespace vq {

namespace {

constexpr Milliseconds LAYOUT_DELAY = 10ms;

} // namespace

TutorialCard::TutorialCard(const Task& closeCallback)
    : m_closeCallback(closeCallback), m_layoutTimer(LAYOUT_DELAY, {this, &TutorialCard::layOut}, Timer::ONCE) {
    // The timer puts off the first layOut() until the subclass is built; called from this
    // constructor, the pure virtual could not reach it.
    m_layoutTimer.start();
}

void TutorialCard::addButton(const Ref<DisplayObject>& button) {
    addChild(button)->addEventListener(PointerEvent::CLICK, {this, &TutorialCard::close});
}

void TutorialCard::addMascot() {
    m_mascot = addChild(makeSymbol("FullBodyMascotAll"));
    m_mascot->stop();
    m_mascot->ignorePointer();
}

void TutorialCard::placeMascot(Point feet) {
    m_mascot->setPosition(feet);
    m_mascot->setScale(m_mascotScale);
}

void TutorialCard::setMascotId(int id) {
    m_mascotId = id;
    m_mascot->setVisible(id > 0);
    if (id > 0)
        m_mascot->gotoAndStop(id);
}

void TutorialCard::close() {
    // The member is emptied before the callback runs, so a close() from within the callback cannot
    // run it twice.
    std::exchange(m_closeCallback, nullptr)();
    PopupManager::removePopup(this);
}

} // namespace vq
