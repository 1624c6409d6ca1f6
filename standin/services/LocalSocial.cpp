/*
 * Plays a social network whose whole login state is one stored token: a non-empty token means
 * logged in. Graph requests are answered from the cast, while the login, feed and request dialogs
 * each open a sheet whose buttons carry prepared tasks. Results reach the game as SocialNotice
 * events, and the ids in the dialogs' replies are random.
 */
#include "standin/services/LocalSocial.h"

#include "runtime/base/Clock.h"
#include "runtime/base/Json.h"
#include "runtime/storage/LocalStore.h"
#include "standin/content/Cast.h"
#include "standin/services/RandomText.h"
#include "standin/services/Sheet.h"

#include <fmt/format.h>

namespace vq::standin {

namespace {

constexpr const char* TOKEN_KEY = "accessToken";
constexpr Seconds TOKEN_LIFETIME = std::chrono::days(60);
constexpr int RANDOM_ID_LENGTH = 16;

constexpr int CANCELED_CODE = 1;
constexpr int NOT_LOGGED_IN_CODE = 190;
constexpr int UNKNOWN_PATH_CODE = 803;

LocalStore storedLogin() {
    return LocalStore("standin_social");
}

std::string fullName(const Person& person) {
    return person.firstName + " " + person.lastName;
}

Value personRecord(const Person& person) {
    return Value::record(
        {{"id", person.socialId}, {"name", fullName(person)}, {"gender", ""}, {"locationName", ""}, {"bio", ""}});
}

/// Null for a path that is not served.
Value peopleAt(const std::string& path) {
    if (path == SocialNotice::PROFILE_PATH)
        return Value::list({personRecord(socialPlayer())});
    if (path != SocialNotice::FRIENDS_PATH)
        return nullptr;
    // A served path gives a list even when no friend is found, so null stays the sign of an
    // unknown path.
    const Value friends = Value::list();
    for (const Person& person : cast()) {
        if (person.isFriend)
            friends.push(personRecord(person));
    }
    return friends;
}

std::vector<std::string> splitIds(std::string_view joined) {
    std::vector<std::string> ids;
    // "7,,9" gives "7" and "9": the empty id is skipped, and the cap on the removed length covers
    // the last id, which has no comma after it.
    while (!joined.empty()) {
        const std::string_view id = joined.substr(0, joined.find(','));
        if (!id.empty())
            ids.emplace_back(id);
        joined.remove_prefix(std::min(id.size() + 1, joined.size()));
    }
    return ids;
}

std::string addressLine(const std::vector<std::string>& recipients) {
    // Only a single recipient is looked up by name; an id outside the cast reads "To a friend".
    if (recipients.size() != 1)
        return fmt::format("To {} friends", recipients.size());
    const Person* person = findPerson(recipients.front());
    return person ? "To " + fullName(*person) : "To a friend";
}

} // namespace

std::string LocalSocial::accessToken() const {
    return storedLogin().get(TOKEN_KEY).toText();
}

double LocalSocial::accessExpiry() const {
    // A fixed span in seconds, 5,184,000 for 60 days, and not the time left since the login.
    return isAuthenticated() ? TOKEN_LIFETIME.count() : 0;
}

void LocalSocial::login(const std::string&) {
    const Task cancel =
        notice(SocialNotice::LOGIN_CANCELED, {.message = "The login was cancelled.", .code = CANCELED_CODE});
    Sheet::show(
        {.icon = "standin_icon_friends",
         .title = "Connect with friends",
         .heading = "Continue as " + fullName(socialPlayer()) + "?",
         .message = "Climb the leaderboards and swap gifts with a circle of invented friends. No password needed.",
         .choices = {{"Log in", {this, &LocalSocial::confirmLogin}}, {"Cancel", cancel}}});
}

void LocalSocial::storeLogin() {
    storedLogin().set(TOKEN_KEY, socialAccessToken(socialPlayer().socialId, randomHexDigits(RANDOM_ID_LENGTH)));
}

void LocalSocial::confirmLogin() {
    // The token is stored first, so that a listener of LOGGED_IN already finds the player
    // authenticated.
    storeLogin();
    dispatchEvent(SocialNotice(SocialNotice::LOGGED_IN));
}

void LocalSocial::logout() {
    // The token goes before the notice is posted, so a listener of LOGGED_OUT finds no login left.
    storedLogin().remove(TOKEN_KEY);
    post(notice(SocialNotice::LOGGED_OUT));
}

void LocalSocial::requestGraph(const std::string& path, const Value&) {
    const Value people = peopleAt(path);
    // The login is tested before the path, so a logged-out request for an unknown path fails with
    // 190, not 803.
    if (!isAuthenticated())
        post(notice(SocialNotice::GRAPH_FAILED,
                    {.graphPath = path, .message = "Not logged in", .code = NOT_LOGGED_IN_CODE}));
    else if (!people)
        post(notice(SocialNotice::GRAPH_FAILED,
                    {.graphPath = path, .message = "Unknown path", .code = UNKNOWN_PATH_CODE}));
    else
        post(notice(SocialNotice::GRAPH_RESPONSE, {.graphPath = path, .json = toJson(people), .people = people}));
}

void LocalSocial::showFeedDialog(const FeedPost& feedPost) {
    // The post id is drawn when the sheet opens and is sent only if the player shares.
    const Value reply = Value::record({{"post_id", randomHexDigits(RANDOM_ID_LENGTH)}});
    const Task cancel = notice(SocialNotice::DIALOG_CANCELED, {.dialogType = SocialNotice::FEED_DIALOG});
    // The gap keeps a description without a caption from starting with a space.
    const char* gap = feedPost.caption.empty() ? "" : " ";
    Sheet::show({.icon = "standin_icon_share",
                 .title = "Share your news",
                 .heading = feedPost.name,
                 .message = feedPost.caption + gap + feedPost.description,
                 .choices = {{"Share", dialogFinished(SocialNotice::FEED_DIALOG, reply)}, {"Cancel", cancel}}});
}

void LocalSocial::showRequestDialog(const AppRequest& request) {
    const std::vector<std::string> recipients = splitIds(request.to);
    const Value reply = Value::record({{"request", randomHexDigits(RANDOM_ID_LENGTH)}});
    // Recipients become the keys "to[0]", "to[1]" and so on. They must be in place before
    // dialogFinished, which turns the reply into text at once.
    for (std::size_t index = 0; index < recipients.size(); ++index)
        reply.set(fmt::format("to[{}]", index), recipients[index]);

    // Cancelling finishes the dialog without recipients, since the game waits for an answer.
    Sheet::show({.icon = "standin_icon_request",
                 .title = "Send a request",
                 .heading = addressLine(recipients),
                 .message = request.message,
                 .choices = {{"Send", dialogFinished(SocialNotice::REQUEST_DIALOG, reply)},
                             {"Cancel", dialogFinished(SocialNotice::REQUEST_DIALOG, Value::record())}}});
}

Task LocalSocial::notice(const char* type, const SocialNotice::Details& details) {
    // The details are copied into the task, but type is kept as a pointer and must outlive it, as
    // a constant does.
    return {this, [this, type, details] { dispatchEvent(SocialNotice(type, details)); }};
}

Task LocalSocial::dialogFinished(const char* dialogType, const Value& reply) {
    return notice(SocialNotice::DIALOG_FINISHED, {.dialogType = dialogType, .json = toJson(reply)});
}

} // namespace vq::standin
