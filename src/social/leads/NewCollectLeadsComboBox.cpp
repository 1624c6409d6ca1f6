/*
 * Drives a drop-down box out of parts that its owner hands in. A click on the transparent main
 * field toggles the list and the slider, and a listener on the stage closes them when a click
 * lands elsewhere. That listener is there only while the box is on the stage. Open or closed is
 * not stored apart: the visibility of the list is the state.
 */
#include "social/leads/NewCollectLeadsComboBox.h"

#include "runtime/display/FocusEvent.h"
#include "runtime/display/Stage.h"
#include "social/SocialViews.h"

namespace vq {

namespace {

constexpr LabelStyle TEXT_STYLE{.size = 16, .color = 0x2B2350, .align = TextAlign::Center};
constexpr Point TEXT_OFFSET{6, 14};
constexpr Size TEXT_MARGINS{30, 18};

} // namespace

// The children stack in this order, so the main field lies over the text and takes its clicks, and
// the list and the slider lie over both.
NewCollectLeadsComboBox::NewCollectLeadsComboBox(Ref<DisplayObject> list, Ref<DisplayObject> slider)
    : m_text(addLabel(*this, {}, TEXT_STYLE)),
      m_mainField(addChild(make<Sprite>())),
      m_list(addChild(std::move(list))),
      m_slider(addChild(std::move(slider))) {
    setOpen(false);
    m_mainField->setName("mainField");
    m_mainField->setHandCursor(true);
    m_mainField->addEventListener(PointerEvent::CLICK, {this, &NewCollectLeadsComboBox::handleMainFieldClick});

    const Listener onStageClick{this, &NewCollectLeadsComboBox::handleStageClick};
    addEventListener(Event::ADDED_TO_STAGE,
                     {this, [this, onStageClick] { stage()->addEventListener(PointerEvent::CLICK, onStageClick); }});
    addEventListener(Event::REMOVED_FROM_STAGE,
                     {this, [this, onStageClick] { stage()->removeEventListener(PointerEvent::CLICK, onStageClick); }});
}

const std::string& NewCollectLeadsComboBox::text() const {
    return m_text->text();
}

void NewCollectLeadsComboBox::setText(std::string text) {
    m_text->setText(std::move(text));
}

void NewCollectLeadsComboBox::setBgSkin(Ref<DisplayObject> skin) {
    if (m_skin)
        m_skin->removeFromParent();
    m_skin = std::move(skin);
    addChildAt(m_skin, 0);
    layOut();
}

void NewCollectLeadsComboBox::setMainFieldSize(double width, double height) {
    // The fill has alpha 0: unseen, but it gives the field an area to click. A field of 160 by 55
    // leaves 130 by 37 for the text.
    m_mainField->graphics().clear().beginFill(0, 0).drawRect(0, 0, width, height).endFill();
    m_text->setSize(width - TEXT_MARGINS.width, height - TEXT_MARGINS.height);
    layOut();
}

void NewCollectLeadsComboBox::layOut() {
    m_mainField->setX(m_skin ? (m_skin->width() - m_mainField->width()) / 2 : 0);
    m_text->setPosition(m_mainField->position() + TEXT_OFFSET);
}

void NewCollectLeadsComboBox::setOpen(bool open) {
    m_list->setVisible(open);
    m_slider->setVisible(open);
}

void NewCollectLeadsComboBox::handleMainFieldClick() {
    // Toggles before it dispatches, so a listener that asks isOpen() gets the new state.
    setOpen(!isOpen());
    dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

void NewCollectLeadsComboBox::handleStageClick(Event& event) {
    // The list and the slider are children too, so a click on them does not close the box.
    if (contains(event.targetAs<DisplayObject>()))
        return;
    setOpen(false);
    dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
}

} // namespace vq
