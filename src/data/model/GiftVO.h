#pragma once

#include "data/model/UserModel.h"

#include <optional>

namespace vq {

/// A gift that the player has received. Only the server moves it from one status to another.
class GiftVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 44;

    static constexpr int STATUS_NEW = 1;
    static constexpr int STATUS_COLLECTED = 2;
    static constexpr int STATUS_GIFTED_BACK = 3;
    static constexpr int STATUS_COMPLETED = 4;
    static constexpr int STATUS_REMOVED = 5;
    static constexpr int STATUS_FINALIZED = 6;
    static constexpr int STATUS_FROM_BOSK = 7;

    /// A record of another entity type leaves every field at its default.
    explicit GiftVO(const Value& record = {});

    /// The mascot has no account that the server could be asked for.
    bool isFromMascot() const { return senderId == "0" || senderExtId == "0"; }

    std::string toString() const;

    int id = -1;
    int packageId = -1;
    std::string senderId;
    std::string senderExtId;
    std::string recipientId;
    int status = -1;
    std::optional<double> date; ///< Milliseconds since the Unix epoch.
    Ref<UserModel> sender;      ///< Null until the client has looked the sender up.
};

} // namespace vq
