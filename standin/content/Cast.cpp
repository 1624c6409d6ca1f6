/*
 * Makes up the people whom the game meets, and writes and reads their access tokens. cast() is
 * assembled once: the players of the table come first, so that an account number is a place in the
 * list plus one, and the generated friends follow. Social ids count on from the social player's
 * own, which keeps that person apart from the cast.
 */
#include "standin/content/Cast.h"

#include <algorithm>
#include <iterator>

namespace vq::standin {
namespace {

constexpr std::string_view TOKEN_PREFIX = "standin.";
// Up to 18 digits always fit a signed 64-bit integer.
constexpr size_t LONGEST_SOCIAL_ID = 18;
constexpr int FIRST_SOCIAL_ID = 700100000;
constexpr int SOCIAL_ID_STEP = 137;
constexpr size_t AVATAR_COUNT = 28;
constexpr size_t FRIENDS_WHO_DO_NOT_PLAY = 120;

struct Player {
    const char* firstName;
    const char* lastName;
    int level;
    bool isFriend;
};

// Players write their names in their own scripts, and the friends among them show each script that the fonts must
// cover.
constexpr Player PLAYERS[] = {
    {"Marisol", "Quintero", 47, false},
    {"Tobias", "Lindqvist", 41, false},
    {"Amara", "Okonjo", 36, true},
    {"Дмитрий", "Воронцов", 33, true},
    {"Priya", "Raghunathan", 29, true},
    {"Maximiliana-Josephine", "Featherstonehaugh-Wolkenstein", 27, false},
    {"Kenji", "Morioka", 24, false},
    {"Zoë", "O'Callaghan", 22, true},
    {"Νίκος", "Παπαδάκης", 20, true},
    {"ليلى", "حداد", 19, true},
    {"Bruno", "Carvalho", 17, false},
    {"Ingrid", "Sæther", 16, false},
    {"Bartholomew", "Vandersteenhoven", 14, true},
    {"美玲", "刘", 13, true},
    {"Kwame", "Boateng", 12, false},
    {"נועה", "ברקאי", 11, true},
    {"Łukasz", "Wróbel", 10, false},
    {"Hattie", "Plum", 9, true},
    {"रवि", "मेनन", 8, true},
    {"Оксана", "Мельник", 7, false},
    {"Otis", "Bramble", 6, true},
    {"Yasmin", "Demir", 5, false},
    {"ปรีชา", "ศรีสุข", 4, true},
    {"Lulu", "Marchetti", 3, true},
};

// The two lengths share no factor, so that every pairing is a different name.
constexpr const char* FIRST_NAMES[] = {
    "Ada",  "Basil",  "Carmen", "Dario", "Elke",   "Felix", "Greta",         "Hugo",   "Imani", "Jonas",
    "Kira", "Lorenz", "Maya",   "Nils",  "Odette", "Pablo", "Rosalind",      "Sanjay", "Tilda", "Umar",
    "Vera", "Wendel", "Ximena", "Yusuf", "София",  "Ζήσης", "Anna-Carlotta", "Émile",
};
constexpr const char* LAST_NAMES[] = {
    "Abara",  "Birch",  "Castellano", "Dunmore",  "Eklund",    "Farrow", "Gupta",  "Holloway",
    "Ibarra", "Jansen", "Kovač",      "Larkspur", "Mbeki",     "Novak",  "Ortega", "Pemberton-Whitlock",
    "Quill",  "Rossi",  "Sandoval",   "Tanaka",   "Underhill", "Voss",   "Yilmaz",
};

Person personNumber(size_t index, const char* firstName, const char* lastName) {
    // The 28 pictures go round: index 0 gives avatar_01.png, index 9 avatar_10.png and index 28
    // avatar_01.png again.
    const size_t avatar = index % AVATAR_COUNT + 1;
    Person person;
    // The + 1 leaves the first id to socialPlayer(): index 0 becomes 700100137.
    person.socialId = std::to_string(FIRST_SOCIAL_ID + SOCIAL_ID_STEP * (index + 1));
    person.firstName = firstName;
    person.lastName = lastName;
    person.avatar = (avatar < 10 ? "avatar_0" : "avatar_") + std::to_string(avatar) + ".png";
    return person;
}

std::vector<Person> assembleCast() {
    std::vector<Person> people;
    for (const Player& player : PLAYERS) {
        Person person = personNumber(people.size(), player.firstName, player.lastName);
        person.isFriend = player.isFriend;
        // This person is not in the list yet, so its size is still their index: the first gets
        // account 1.
        person.accountId = static_cast<int>(people.size()) + 1;
        person.level = player.level;
        people.push_back(person);
    }
    // The person's index runs on from the players, but the names start at i = 0. With 28 first and
    // 23 last names a pair returns only after 644, far beyond the 120: Ada Abara at 0, Ada Farrow
    // at 28.
    for (size_t i = 0; i < FRIENDS_WHO_DO_NOT_PLAY; ++i) {
        people.push_back(personNumber(people.size(), FIRST_NAMES[i % std::size(FIRST_NAMES)],
                                      LAST_NAMES[i % std::size(LAST_NAMES)]));
        people.back().isFriend = true;
    }
    return people;
}

} // namespace

const std::vector<Person>& cast() {
    static const std::vector<Person> people = assembleCast();
    return people;
}

const Person& socialPlayer() {
    // The fields left out keep their defaults, so plays() is false for this person.
    static const Person player{std::to_string(FIRST_SOCIAL_ID), "Robin", "Sterling", "avatar_player.png"};
    return player;
}

const Person* findPerson(std::string_view socialId) {
    if (socialId == socialPlayer().socialId)
        return &socialPlayer();
    const auto found =
        std::find_if(cast().begin(), cast().end(), [&](const Person& person) { return person.socialId == socialId; });
    return found == cast().end() ? nullptr : &*found;
}

const Person* findCastPlayer(int accountId) {
    // Accounts 1 to 24 belong to the cast. The check also keeps out the friends behind them in the
    // list, who have no account.
    if (accountId < 1 || accountId > static_cast<int>(std::size(PLAYERS)))
        return nullptr;
    return &cast()[accountId - 1];
}

std::string socialAccessToken(std::string_view socialId, std::string_view nonce) {
    return std::string(TOKEN_PREFIX).append(socialId).append(".").append(nonce);
}

std::string socialIdOfToken(std::string_view token) {
    if (!token.starts_with(TOKEN_PREFIX))
        return "";
    token.remove_prefix(TOKEN_PREFIX.size());
    // An id has no dot, so the first one ends it whatever the nonce holds: standin.700100137.a.b
    // gives 700100137.
    const std::string_view socialId = token.substr(0, token.find('.'));
    // Only the form is checked here, so findPerson() may still not know the id.
    return isSocialId(socialId) ? std::string(socialId) : "";
}

bool isSocialId(std::string_view text) {
    return !text.empty() && text.size() <= LONGEST_SOCIAL_ID && text.find_first_not_of("0123456789") == text.npos;
}

} // namespace vq::standin
