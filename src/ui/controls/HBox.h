#pragma once

#include "ui/views/BaseView.h"
#include "ui/views/ViewHooks.h"

namespace vq {

/// A row. Each child is placed beside the last when it is added, its own x being an offset, and its y is left alone.
class HBox : public BaseView, public IEnableable {
public:
    enum Align { ALIGN_LEFT, ALIGN_RIGHT };

    explicit HBox(double width = NOT_A_NUMBER, double height = NOT_A_NUMBER, double gap = 5, Align align = ALIGN_LEFT);

    /// What addChild() does. A child that is in the row already stays as it is.
    void appendChild(Ref<DisplayObject> child) override;
    /// Both close the gap.
    void removeChild(DisplayObject* child) override;
    Ref<DisplayObject> removeChildAt(int index) override;
    void removeAll();
    /// Removes the child and all that were added after it.
    void removeChildAndAbove(DisplayObject* child);

    int length() const { return m_row->numChildren(); }
    int numChildren() const override { return length(); }
    DisplayObject* getChildAt(int index) const override { return m_row->getChildAt(index); }
    int getChildIndex(const DisplayObject* child) const override { return m_row->getChildIndex(child); }

    /// Passes a change on to the children.
    void setEnabled(bool enabled) override;
    void stretchToSubView() override;

protected:
    bool holds(const DisplayObject* child) const { return child && child->parent() == m_row; }

private:
    double nextPlace(double childWidth) const;

    Ref<Sprite> m_row;
    double m_gap;
    Align m_align;
    bool m_enabled = true;
};

} // namespace vq
