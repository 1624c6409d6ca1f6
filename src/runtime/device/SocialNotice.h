#pragma once

#include "runtime/base/Event.h"
#include "runtime/base/Value.h"

namespace vq {

/// An answer of the social extension. Each type fills the fields that apply to it.
class SocialNotice : public Event {
public:
    static constexpr const char* DIALOG_CANCELED = "dialogCanceled";
    static constexpr const char* DIALOG_FAILED = "dialogFailed";
    static constexpr const char* DIALOG_FINISHED = "dialogFinished";
    static constexpr const char* LOGGED_IN = "loggedIn";
    static constexpr const char* LOGGED_OUT = "loggedOut";
    static constexpr const char* LOGIN_CANCELED = "loginCanceled";
    static constexpr const char* LOGIN_FAILED = "loginFailed";
    static constexpr const char* GRAPH_FAILED = "graphFailed";
    static constexpr const char* GRAPH_RESPONSE = "graphResponse";
    static constexpr const char* SHARE_COMPLETED = "shareCompleted";
    static constexpr const char* SHARE_CANCELED = "shareCanceled";
    static constexpr const char* SHARE_FAILED = "shareFailed";

    static constexpr const char* FEED_DIALOG = "feed";
    static constexpr const char* REQUEST_DIALOG = "apprequests";

    static constexpr const char* PROFILE_PATH = "me";
    static constexpr const char* FRIENDS_PATH = "me/friends";

    struct Details {
        std::string dialogType{};
        std::string graphPath{};
        /// The reply of a dialog or of a graph request.
        std::string json{};
        /// A list of records with "id", "name", "gender", "locationName" and "bio".
        Value people{};
        std::string message{};
        int code = 0;
    };

    explicit SocialNotice(std::string_view type) : Event(type) {}
    SocialNotice(std::string_view type, Details details) : Event(type), details(std::move(details)) {}

    Details details;
};

} // namespace vq
