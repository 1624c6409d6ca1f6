#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class TextField;

/// A box that drops a list and its slider down. It fires FocusEvent::FOCUS_IN for a click on its main field, which
/// opens or closes the list, and FOCUS_OUT for a click anywhere outside, which closes it.
class NewCollectLeadsComboBox : public Sprite {
public:
    NewCollectLeadsComboBox(Ref<DisplayObject> list, Ref<DisplayObject> slider);

    const std::string& text() const;
    void setText(std::string text);
    /// Lies under everything else, with the main field centred on it.
    void setBgSkin(Ref<DisplayObject> skin);
    void setMainFieldSize(double width, double height);

    bool isOpen() const { return m_list->visible(); }
    void setOpen(bool open);

private:
    void layOut();
    void handleMainFieldClick();
    void handleStageClick(Event& event);

    Ref<DisplayObject> m_skin;
    Ref<TextField> m_text;
    Ref<Sprite> m_mainField;
    Ref<DisplayObject> m_list;
    Ref<DisplayObject> m_slider;
};

} // namespace vq
