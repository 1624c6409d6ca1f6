#pragma once

#include "runtime/base/Object.h"

#include <string>

namespace vq {

/// The light record of another player, for friends and for the faces on the boards. The settings "userFriends" and
/// "randomUsers" hold lists of these as live objects.
class UserProfile : public Object {
public:
    std::string profileImg;
    std::string firstName;
    std::string lastName;
    std::string intId;
    std::string extId;
};

} // namespace vq
