#pragma once

#include "ui/views/BaseView.h"

namespace vq {

/// The source of a List's cells.
class IListProvider {
public:
    /// A cell filled for that index: a new one, or the list's reusedCell().
    virtual Ref<BaseView> cellForPosition(int index) = 0;
    virtual int totalCells() const = 0;
    /// The length of every cell along the list.
    virtual double cellAspect() const = 0;

protected:
    ~IListProvider() = default;
};

/// A List only keeps its delegate; the cells handle their own selection.
class IListDelegate {
public:
    virtual void handleCellSelected(BaseView& cell, int index) = 0;

protected:
    ~IListDelegate() = default;
};

} // namespace vq
