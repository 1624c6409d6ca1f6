#pragma once

#include "data/model/UserPreferences.h"
#include "runtime/base/Object.h"

#include <string>

namespace vq {

/// The record of a player: the current one, or another one shown on a leaderboard, a gift or a portfolio.
class UserModel : public Object {
public:
    /// The current player's record, held under the setting "userData". Null before the main view has made it.
    static Ref<UserModel> current();
    static void setCurrent(const Ref<UserModel>& player);

    bool isNewPlayer = false;
    int invitedBy = -1;     ///< Internal id of the player who invited this one.
    std::string profileImg; ///< Address of the player's picture.
    std::string email;
    std::string intId; ///< The game server's account id.
    std::string extId; ///< The social network's id, or the device id of an anonymous player.
    std::string firstName;
    std::string lastName;
    std::string locale;
    std::string gender = "-"; ///< "M" or "F" where known.
    int xp = 0;
    int level = 0;          ///< The level's id, not its number.
    double coins = 0;       ///< Whole coins.
    double totalAssets = 0; ///< Whole coins in open positions, the cash not included.
    bool hasDeposited = false;
    std::string nameOfFund;
    std::string profileURL;
    UserPreferences userPreferences;
};

} // namespace vq
