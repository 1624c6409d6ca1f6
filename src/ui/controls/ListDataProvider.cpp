/*
 * Builds cells from a list Value and edits that Value in place, so whoever shares it sees the
 * changes. Except for push, the edits go through splice, which rebuilds the tail of the list.
 */
#include "ui/controls/ListDataProvider.h"

#include "runtime/base/Error.h"

#include <algorithm>

namespace vq {

ListDataProvider::ListDataProvider(ItemRenderer itemRenderer, Value source)
    : m_itemRenderer(itemRenderer), m_source(std::move(source)) {}

Ref<BaseView> ListDataProvider::cellForPosition(int index) {
    if (!m_itemRenderer.create)
        throw Error("The list has no item renderer");
    const Ref<ListItemRenderer> cell = m_itemRenderer.create();
    if (m_clickCallback)
        cell->clickCB = m_clickCallback;
    cell->lexiconGroup = m_lexiconGroupItem + cell->lexiconGroup;
    cell->setData(m_source[index]);
    return cell;
}

int ListDataProvider::push(Value item) {
    m_source.push(std::move(item));
    return totalCells();
}

int ListDataProvider::unshift(Value item) {
    splice(0, 0, {std::move(item)});
    return totalCells();
}

Value ListDataProvider::pop() {
    return splice(-1, 1)[0];
}

Value ListDataProvider::shift() {
    return splice(0, 1)[0];
}

Value ListDataProvider::splice(int start, int removeCount, const std::vector<Value>& inserted) {
    // The copy keeps the removed items and the tail, since everything from first on is taken out
    // and the tail is then appended again. With five items a to e, splice(-2, 1, {x}) gives first
    // 3 and end 4, leaves a, b, c, x, e and returns a list of d.
    const std::vector<Value> items = m_source.items();
    const int size = totalCells();
    const int first = std::clamp(start < 0 ? size + start : start, 0, size);
    const int end = first + std::clamp(removeCount, 0, size - first);

    for (int index = size - 1; index >= first; --index)
        m_source.removeAt(index);
    for (const Value& item : inserted)
        m_source.push(item);
    for (int index = end; index < size; ++index)
        m_source.push(items[index]);
    return Value::listOf({items.begin() + first, items.begin() + end});
}

} // namespace vq
