#pragma once

#include "runtime/base/Object.h"

namespace vq {

class PromotionMessageVO;

/// The popups that greet the player once per login, each when the one before has closed: the server's promotion
/// messages, then the daily bonus, then the comparison with the last session.
class PromotionChain : public Object {
public:
    void initPromotionMessages();
    void destroy();

private:
    void promotionUpdateHandler();
    void showMessage(const Ref<PromotionMessageVO>& message);
};

} // namespace vq
