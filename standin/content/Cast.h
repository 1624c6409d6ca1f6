#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vq::standin {

/// One of the invented people who fill the leaderboards, the friends lists, the feeds and the gifts.
/// The stand-in server and the stand-in social network both read them, so that the two agree.
struct Person {
    std::string socialId; ///< Digits only.
    std::string firstName;
    std::string lastName;
    std::string avatar;    ///< A file name on the image server: the address is "ASSET_SERVER_URL" followed by it.
    bool isFriend = false; ///< A friend of whoever logs in through the social network.
    int accountId = 0;     ///< The game account; 0 for somebody who does not play.
    int level = 0;

    bool plays() const { return accountId != 0; }
};

/// Everybody but the player: first those who play (8 of them friends), then 120 friends who do not.
const std::vector<Person>& cast();

/// The person whom the stand-in social network logs in. Not part of `cast()`; the server makes the account.
const Person& socialPlayer();

/// Looks among the cast and the social player. Null for an unknown id.
const Person* findPerson(std::string_view socialId);

/// The member of the cast who owns a game account, or null.
const Person* findCastPlayer(int accountId);

/// The access token that the social network hands out and the server accepts. `nonce` is any random text.
std::string socialAccessToken(std::string_view socialId, std::string_view nonce);

/// The social id inside such a token, or "" when the text is no token.
std::string socialIdOfToken(std::string_view token);

/// Whether the text is a well-formed social id.
bool isSocialId(std::string_view text);

} // namespace vq::standin
