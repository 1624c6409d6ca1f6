/*
 * Runs the ticker strip: items sit in m_items from left to right, and one frame handler moves
 * them. initItems swaps the items of one type, lays the row out and starts the handler. A frame
 * shifts the first item by one unit and hangs the others on its right edge, so the order in
 * m_items decides the positions. An item that has left the screen goes to the back of the list.
 */
#include "lobby/ticker/TickerView.h"

#include "core/text/Lexicon.h"
#include "lobby/ticker/TickerViewItem.h"
#include "runtime/display/PointerEvent.h"
#include "ui/views/DesignSize.h"

#include <algorithm>

namespace vq {

namespace {

std::string titleOf(const TickerItemVO& item) {
    switch (item.type) {
    case TickerItemVO::TICKER_TYPE_NEWS: {
        const Ref<NewsVO> news = item.data.as<NewsVO>();
        return news && !news->title.empty() ? news->title : Lexicon::get("Ticker.News.TITLE");
    }
    case TickerItemVO::TICKER_TYPE_SOCIAL_USER:
        return Lexicon::get("Ticker.SocialUser.TITLE");
    case TickerItemVO::TICKER_TYPE_SOCIAL_TO:
        return Lexicon::get("Ticker.SocialTradeObject.TITLE");
    case TickerItemVO::TICKER_TYPE_PORTFOLIO:
        return Lexicon::get("Ticker.Portfolio.TITLE");
    default:
        return Lexicon::get("Ticker.Promotion.TITLE");
    }
}

double rightEdge(const TickerViewItem& item) {
    return item.x() + item.width();
}

} // namespace

TickerView::TickerView() : m_container(addChild(make<Sprite>())) {}

void TickerView::initItems(int type, const std::vector<TickerItemVO>& items) {
    removeItems(type);
    for (const TickerItemVO& item : items)
        addItem(item);
    // An empty list only removes: the items left keep their places, and the scrolling stays as it
    // was.
    if (items.empty())
        return;
    layOut();
    startAnimate();
}

void TickerView::addItem(const TickerItemVO& item) {
    const auto view = m_container->addChild(make<TickerViewItem>(item));
    view->setTytle(titleOf(item));
    // The title has to be set first, because the capture is a picture of the parts and would not
    // show a later change.
    view->useCapture();
    view->addEventListener(PointerEvent::CLICK, {this, &TickerView::handleClick});
    m_items.push_back(view);
}

void TickerView::removeItems(int type) {
    std::erase_if(m_items, [type](const Ref<TickerViewItem>& view) {
        if (type == TickerItemVO::TICKER_TYPE_ALL || view->item().type == type)
            view->removeFromParent();
        return !view->parent();
    });
}

// Items that do not fit wait on one spot just past the right edge.
void TickerView::layOut() {
    // Were the design 500 wide, items of 200 would land at 0, 200, 400, 600 and 600: x stops
    // growing once it reaches the width.
    double x = 0;
    for (const Ref<TickerViewItem>& item : m_items) {
        item->setX(x);
        if (x < DESIGN_WIDTH)
            x += item->width();
    }
}

void TickerView::startAnimate() {
    addEventListener(Event::ENTER_FRAME, {this, &TickerView::scroll});
    addEventListener(PointerEvent::ROLL_OVER, {this, &TickerView::handleRollOver});
}

void TickerView::stopAnimate() {
    removeEventListener(Event::ENTER_FRAME, {this, &TickerView::scroll});
}

void TickerView::handleRollOver() {
    stopAnimate();
    addEventListener(PointerEvent::ROLL_OUT, {this, &TickerView::startAnimate});
}

void TickerView::scroll() {
    if (m_items.empty())
        return;
    for (const Ref<TickerViewItem>& item : m_items) {
        if (item->x() < DESIGN_WIDTH)
            item->keepSharp();
    }
    TickerViewItem& first = *m_items.front();
    if (rightEdge(first) <= 0) {
        // The next item already touches this one's right edge, so it can take the lead without a
        // jump.
        first.setX(DESIGN_WIDTH + 1);
        std::ranges::rotate(m_items, m_items.begin() + 1);
        return;
    }
    first.setX(first.x() - 1);
    // Goes from left to right, since each item reads the position just given to its neighbour, and
    // stops at the first neighbour that still reaches past the right edge.
    for (std::size_t index = 1; index < m_items.size() && rightEdge(*m_items[index - 1]) <= DESIGN_WIDTH; ++index)
        m_items[index]->setX(rightEdge(*m_items[index - 1]));
}

void TickerView::handleClick(Event& event) {
    dispatchEvent(TickerViewEvent(TickerViewEvent::TICKER_CLICK, event.currentTargetAs<TickerViewItem>()->item()));
}

} // namespace vq
