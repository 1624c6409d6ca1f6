#pragma once

#include "core/IValue.h"
#include "ui/controls/IListProvider.h"

namespace vq {

class PointerEvent;

/// A scrolling run of equal cells that holds only the visible ones. Fires Event::CHANGE for every new offset.
/// A vertical one follows the mouse wheel.
class List : public BaseView, public IValue {
public:
    enum Direction { DIRECTION_VERTICAL, DIRECTION_HORIZONTAL };

    List(double width, double height, Direction direction = DIRECTION_VERTICAL);

    /// The provider is not held, since it is often the list's owner. A new one shows from the start.
    IListProvider* provider() const { return m_provider; }
    void setProvider(IListProvider* provider);
    IListDelegate* delegate() const { return m_delegate; }
    void setDelegate(IListDelegate* delegate) { m_delegate = delegate; }

    /// In pixels; NaN without a provider. Tween it as `property<&List::offset, &List::setOffset>`.
    double offset() const { return m_offset; }
    void setOffset(double offset);
    double maxOffset() const;

    /// The offset as a fraction of maxOffset().
    double value() const override;
    void setValue(double value) override;
    /// Whether the cells fill the list.
    bool allowSetValue() const override;
    bool enabled() const override { return true; }
    void setEnabled(bool) override {}

    /// The cells on show, in order.
    std::vector<Ref<DisplayObject>> visibleCells() const { return m_cells->children(); }
    /// Takes a cell that has scrolled out, or gives null.
    Ref<BaseView> reusedCell();

    /// Both drop every cell, and build the list again from the start.
    void clear();
    void refresh() { clear(); }

    void retire() override;

private:
    void handleWheel(PointerEvent& event);
    double visibleLength() const;
    double contentLength() const;
    void poolCellsOutside(int first, int end);
    void poolCellAt(int place);
    void fillWindow(int first, int end);
    Ref<BaseView> fetchCell(int index);
    void placeCells();

    Direction m_direction;
    Weak<IListProvider> m_provider;
    Weak<IListDelegate> m_delegate;
    Ref<Sprite> m_cells;
    std::vector<Ref<BaseView>> m_reusePool;
    double m_offset = NOT_A_NUMBER;
    int m_firstIndex = 0;
    int m_endIndex = 0;
};

} // namespace vq
