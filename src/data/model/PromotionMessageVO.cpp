/*
 * Fills a promotion message from a server record of the matching entity type. The shown mark is
 * not read from it and starts out false.
 */
#include "data/model/PromotionMessageVO.h"

#include "data/model/Records.h"

#include <fmt/format.h>

namespace vq {

PromotionMessageVO::PromotionMessageVO(const Value& record) {
    if (!hasEntityType(record, ENTITY_TYPE))
        return;
    readField(record, "messageId", id);
    readField(record, "messageName", name);
    readField(record, "reccurence", reccurence);
}

std::string PromotionMessageVO::toString() const {
    return fmt::format("[Promotion{}, {}, {}]", id, name, reccurence);
}

} // namespace vq
