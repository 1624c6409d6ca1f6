/*
 * Keeps cells for a window of indices, from m_firstIndex up to but not including m_endIndex, and
 * the children of m_cells stand in that same order. Wheel, value and code all scroll through
 * setOffset, which clamps the offset, pools the cells that leave, fetches those that enter, places
 * them and then fires the change. A NaN offset means that nothing has been laid out yet.
 */
#include "ui/controls/List.h"

#include "runtime/display/PointerEvent.h"

#include <algorithm>
#include <cmath>

namespace vq {

namespace {

constexpr double OFFSET_TOLERANCE = 1e-6;
constexpr int SPARE_CELLS = 2;
constexpr double PIXELS_PER_WHEEL_LINE = 16;

} // namespace

List::List(double width, double height, Direction direction)
    : BaseView(width, height), m_direction(direction), m_cells(addChild(make<Sprite>())) {
    setMaskToBounds(true);
    if (direction == DIRECTION_VERTICAL)
        addEventListener(PointerEvent::MOUSE_WHEEL, {this, &List::handleWheel});
}

void List::handleWheel(PointerEvent& event) {
    setOffset(m_offset - event.delta() * PIXELS_PER_WHEEL_LINE);
}

void List::setProvider(IListProvider* provider) {
    // The same provider with new data is ignored here; refresh() is what shows it.
    if (provider == m_provider.get())
        return;
    m_provider = provider;
    clear();
}

double List::visibleLength() const {
    return m_direction == DIRECTION_VERTICAL ? height() : width();
}

double List::contentLength() const {
    return m_provider ? m_provider->cellAspect() * m_provider->totalCells() : 0;
}

double List::maxOffset() const {
    return std::max(0.0, contentLength() - visibleLength());
}

double List::value() const {
    return maxOffset() > 0 ? m_offset / maxOffset() : 0;
}

void List::setValue(double value) {
    setOffset(maxOffset() * value);
}

bool List::allowSetValue() const {
    return m_provider && contentLength() >= visibleLength();
}

void List::setOffset(double offset) {
    if (!m_provider || std::isnan(offset))
        return;
    offset = std::clamp(offset, 0.0, maxOffset());
    // A bound slider hands every offset back as a fraction, which may have lost its last digit.
    if (std::abs(offset - m_offset) < OFFSET_TOLERANCE)
        return;
    const double cellLength = m_provider->cellAspect();
    // With ten cells of 30, a visible length of 100 and an offset of 45, first is 1 and end is
    // ceil(145 / 30) = 5, so cells 1 to 4 show, the first of them at -15.
    const int first = toInt(offset / cellLength);
    const int end = std::min(toInt(std::ceil((visibleLength() + offset) / cellLength)), m_provider->totalCells());
    m_offset = offset;
    // Pooling comes before filling so that the provider can reuse the cells that have just left.
    poolCellsOutside(first, end);
    fillWindow(first, end);
    placeCells();
    dispatchEvent(Event(Event::CHANGE));
}

void List::poolCellsOutside(int first, int end) {
    for (; m_firstIndex < std::min(first, m_endIndex); ++m_firstIndex)
        poolCellAt(0);
    for (; m_endIndex > std::max(end, m_firstIndex); --m_endIndex)
        poolCellAt(m_cells->numChildren() - 1);
    // After a jump past the whole window no cell is left, so the empty window moves to the new
    // start; otherwise fillWindow would fetch the cells in between as well.
    if (m_firstIndex == m_endIndex)
        m_firstIndex = m_endIndex = first;
}

void List::poolCellAt(int place) {
    m_reusePool.push_back(m_cells->removeChildAt(place).as<BaseView>());
    // A provider that never takes cells back must not make the pool grow with every scroll.
    if (std::ssize(m_reusePool) > toInt(visibleLength() / m_provider->cellAspect()) + SPARE_CELLS)
        m_reusePool.erase(m_reusePool.begin());
}

void List::fillWindow(int first, int end) {
    for (int index = first; index < m_firstIndex; ++index)
        m_cells->addChildAt(fetchCell(index), index - first);
    m_firstIndex = first;
    for (; m_endIndex < end; ++m_endIndex)
        m_cells->addChild(fetchCell(m_endIndex));
}

Ref<BaseView> List::fetchCell(int index) {
    const Ref<BaseView> cell = m_provider->cellForPosition(index);
    // An empty view stands in for null, since a skipped cell would shift the places of those that
    // follow.
    return cell ? cell : make<BaseView>();
}

void List::placeCells() {
    int index = m_firstIndex;
    for (const Ref<DisplayObject>& cell : m_cells->allChildren()) {
        const double place = index++ * m_provider->cellAspect() - m_offset;
        if (m_direction == DIRECTION_VERTICAL)
            cell->setY(place);
        else
            cell->setX(place);
    }
}

Ref<BaseView> List::reusedCell() {
    if (m_reusePool.empty())
        return nullptr;
    const Ref<BaseView> cell = m_reusePool.back();
    m_reusePool.pop_back();
    return cell;
}

void List::clear() {
    m_reusePool.clear();
    m_cells->removeChildren();
    // NaN fails the tolerance test in setOffset, so the list is laid out again even if it was at 0
    // already.
    m_offset = NOT_A_NUMBER;
    m_firstIndex = m_endIndex = 0;
    setOffset(0);
}

void List::retire() {
    // Pooled cells have left m_cells, so they are retired one by one here.
    for (const Ref<BaseView>& cell : m_reusePool)
        cell->retire();
    BaseView::retire();
}

} // namespace vq
