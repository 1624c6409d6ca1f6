/*
 * Answers social queries by comparing their text with a few fixed strings, without parsing them as
 * a language. rowsFor picks the query, the row helpers build the result from the cast, and finish
 * turns it into an answer or an error for the handler. Null means not understood, while an empty
 * list is a result like another, as for a user id that nobody has.
 */
#include "standin/services/LocalGraphClient.h"

#include "runtime/device/DeviceServices.h"
#include "standin/content/Cast.h"
#include "standin/services/SocialPictures.h"

#include <algorithm>

namespace vq::standin {

namespace {

// The matching goes by exact characters, so the uneven spaces in these strings count.
constexpr std::string_view OWN_DETAILS_QUERY = "SELECT sex, profile_url, locale from user WHERE uid=me()";
constexpr std::string_view USER_QUERY = "SELECT first_name, pic_square,last_name, uid FROM user WHERE uid=";
constexpr std::string_view FRIENDS_QUERY =
    "SELECT  first_name, pic_square,last_name, uid FROM user WHERE uid IN (SELECT uid2 FROM friend WHERE uid1 = me()) ";
constexpr std::string_view NON_PLAYERS_CLAUSE = " AND is_app_user = \"0\" ";
constexpr std::string_view RANDOM_ORDER_CLAUSE = " ORDER BY rand()";
constexpr std::string_view LIMIT_CLAUSE = " limit ";

constexpr int NOT_LOGGED_IN_CODE = 190;
constexpr int BAD_QUERY_CODE = 601;

/// Takes the prefix off the text, if it is there.
bool skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

Value userRow(const Person& person) {
    return Value::record({{"first_name", person.firstName},
                          {"pic_square", SocialPictures::urlOf(person.avatar)},
                          {"last_name", person.lastName},
                          {"uid", person.socialId}});
}

Value ownDetailsRows() {
    const std::string profileUrl = "https://social.invalid/" + socialPlayer().socialId;
    return Value::list({Value::record({{"sex", ""}, {"profile_url", profileUrl}, {"locale", "en_US"}})});
}

Value userRows(std::string_view socialId) {
    const Person* person = findPerson(socialId);
    return person ? Value::list({userRow(*person)}) : Value::list();
}

void shuffle(std::vector<Value>& rows) {
    // Each step swaps the last open row with a random one at or before it: with 3 rows, index 2
    // swaps with 0, 1 or 2, then index 1 with 0 or 1.
    for (std::size_t left = rows.size(); left > 1; --left)
        std::swap(rows[left - 1], rows[toInt(randomFraction() * left)]);
}

Value friendRows(std::string_view clauses) {
    // Clauses are recognised only in this order: non-players, random order, limit.
    const bool onlyNonPlayers = skip(clauses, NON_PLAYERS_CLAUSE);
    std::vector<Value> rows;
    for (const Person& person : cast()) {
        if (person.isFriend && !(onlyNonPlayers && person.plays()))
            rows.push_back(userRow(person));
    }
    // Shuffling comes before the limit, so that a limited query draws from all matching friends.
    if (skip(clauses, RANDOM_ORDER_CLAUSE))
        shuffle(rows);
    // The rest of the text is the limit, held between 0 and the number of rows: 25 with 8 rows
    // keeps 8. Without a limit, text left over makes the query unknown.
    if (skip(clauses, LIMIT_CLAUSE))
        rows.resize(std::clamp(toInt(textToNumber(clauses)), 0, static_cast<int>(rows.size())));
    else if (!clauses.empty())
        return nullptr;
    return Value::listOf(rows);
}

Value rowsFor(std::string_view query) {
    if (query == OWN_DETAILS_QUERY)
        return ownDetailsRows();
    if (skip(query, USER_QUERY))
        return userRows(query);
    if (skip(query, FRIENDS_QUERY))
        return friendRows(query);
    return nullptr;
}

} // namespace

void LocalGraphClient::fqlQuery(const std::string& query, const GraphHandler& handler) {
    finish(handler, rowsFor(query));
}

void LocalGraphClient::fqlMultiQuery(const std::vector<std::string>& queries, const GraphHandler& handler) {
    const Value results = Value::record();
    if (queries.empty())
        return answer(handler, results);
    for (const std::string& query : queries) {
        const Value rows = rowsFor(query);
        // One query that is not understood fails the whole batch.
        if (!rows)
            return finish(handler, nullptr);
        // The size before the insertion names the results "0", "1" and so on, in the order of the
        // queries.
        const std::string name = std::to_string(results.size());
        results.set(name, Value::record({{"name", name}, {"fql_result_set", rows}}));
    }
    finish(handler, results);
}

void LocalGraphClient::finish(const GraphHandler& handler, const Value& result) {
    // The login is tested first, so a logged-out player gets code 190 even for an unknown query.
    if (!deviceServices().social->isAuthenticated())
        fail(handler, "Not logged in", NOT_LOGGED_IN_CODE);
    else if (!result)
        fail(handler, "Unknown query", BAD_QUERY_CODE);
    else
        answer(handler, result);
}

} // namespace vq::standin
