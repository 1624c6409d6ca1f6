/*
 * Loads the promotion messages, keeps them in the server's order and picks the first that is still
 * to be shown. A load replaces the whole list and fires "change"; marking a message as shown fires
 * it too, so a listener can then ask for the next one. A failed load is only logged, and the old
 * list stays.
 */
#include "data/model/Promotions.h"

#include "core/Logger.h"
#include "data/actions/LobbyRequests.h"
#include "data/model/Records.h"
#include "runtime/base/Globals.h"

namespace vq {

Promotions& Promotions::instance() {
    return global<Promotions>();
}

void Promotions::update() {
    if (m_request)
        m_request->cancel();
    m_request = make<SrvActionGetPromotions>(Callback{this, &Promotions::handleMessages},
                                             ErrorCallback{this, &Promotions::handleError});
}

Ref<PromotionMessageVO> Promotions::getMessage(int id) const {
    return findById(m_messages, id);
}

Ref<PromotionMessageVO> Promotions::getNextMessage() const {
    for (const Ref<PromotionMessageVO>& message : m_messages) {
        if (message->reccurence != 0 && !message->shown)
            return message;
    }
    return nullptr;
}

Ref<PromotionMessageVO> Promotions::setMessageShown(int id) {
    Ref<PromotionMessageVO> message = getMessage(id);
    const bool isNewlyShown = message && !message->shown;
    if (isNewlyShown)
        message->shown = true;
    // Marking a message a second time stays silent, so the chain does not move on twice for one
    // popup.
    if (isNewlyShown || id == NO_MESSAGE)
        dispatchEvent(Event(Event::CHANGE));
    return message;
}

void Promotions::handleMessages(const Value& rows) {
    m_messages.clear();
    // Each row becomes a new object, so shown marks from the earlier list do not carry over. A row
    // of another entity type keeps reccurence 0, and getNextMessage() passes over it.
    for (const Value& row : rowsOf(rows))
        m_messages.push_back(make<PromotionMessageVO>(row));
    dispatchEvent(Event(Event::CHANGE));
}

void Promotions::handleError() {
    Logger::error("Error SrvActionGetPromotions");
}

} // namespace vq
