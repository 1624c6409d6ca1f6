#pragma once

#include "data/model/PromotionMessageVO.h"
#include "runtime/base/EventDispatcher.h"

#include <vector>

namespace vq {

class SrvBaseAction;

/// The player's promotion messages, and which of them to show next. Its "change" moves the chain of popups on.
class Promotions : public EventDispatcher {
public:
    static constexpr int NO_MESSAGE = -1;

    static Promotions& instance();

    /// Loads the list anew, dropping a load in flight. "change" follows on success.
    void update();

    /// Null when there is none.
    Ref<PromotionMessageVO> getMessage(int id) const;
    Ref<PromotionMessageVO> getNextMessage() const;

    /// Fires "change" when it newly marks a message, or when called without one.
    Ref<PromotionMessageVO> setMessageShown(int id = NO_MESSAGE);

private:
    friend struct Maker;
    Promotions() = default;

    void handleMessages(const Value& rows);
    void handleError();

    std::vector<Ref<PromotionMessageVO>> m_messages;
    Ref<SrvBaseAction> m_request;
};

} // namespace vq
