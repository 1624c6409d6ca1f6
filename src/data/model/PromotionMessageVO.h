#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Value.h"

#include <string>

namespace vq {

/// One promotion message that the server has for the player.
class PromotionMessageVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 41;

    /// A record of another entity type leaves every field at its default.
    explicit PromotionMessageVO(const Value& record = {});

    std::string toString() const;

    int id = 0;
    std::string name;   ///< Says which popup shows it.
    int reccurence = 0; ///< 0 is never offered. The server spells it this way.
    bool shown = false;
};

} // namespace vq
