#pragma once

#include "runtime/base/Object.h"
#include "runtime/base/Value.h"

#include <string>

namespace vq {

/// Something that a player can send to friends.
class GiftPackageVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 45;
    static constexpr int TYPE_COINS = 1;
    static constexpr int TYPE_POWER = 2;

    /// A record of another entity type leaves every field at its default.
    explicit GiftPackageVO(const Value& record = {});

    std::string toString() const;

    int id = -1;
    int type = -1;
    int amount = -1; ///< Coins, or power play in whole percent.
    std::string description;
};

} // namespace vq
