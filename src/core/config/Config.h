#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// The one settings store. It is filled in layers while the client starts, and lasts across logins.
class Config : public Object {
public:
    static constexpr const char* KEY_MAIN_URL = "MAIN_SERVER_URL";
    static constexpr const char* KEY_ASSETS_URL = "ASSET_SERVER_URL";
    static constexpr const char* KEY_FACEBOOK_TOKEN = "token";
    static constexpr const char* KEY_FACEBOOK_USER_ID = "uid";
    static constexpr const char* KEY_FACEBOOK_GENDER = "sex";
    static constexpr const char* KEY_FACEBOOK_LOCATION = "current_location";
    static constexpr const char* KEY_FACEBOOK_AGE = "age";
    static constexpr const char* CLARITICS_SESSION_ID = "clariticsSessionID";
    static constexpr const char* KEY_ALLOW_BUY_COINS = "ALLOW_BUY_COINS";
    static constexpr const char* KEY_ALLOW_BUY_LEVERAGE = "ALLOW_BUY_LEVERAGE";
    static constexpr const char* KEY_ALLOW_ACCESS_TO_LOCKED_ITEMS = "ALLOW_ACCESS_TO_LOCKED_ITEMS";
    static constexpr const char* KEY_USER_DATA = "userData";
    static constexpr const char* KEY_DISABLE_TUTORIAL = "DISABLE_TUTORIAL";
    static constexpr const char* KEY_DISABLE_PROMOTIONS = "DISABLE_PROMOTIONS";
    static constexpr const char* KEY_MISSIONS_PANEL_VISIBLE = "MISSIONS_PANEL_VISIBLE";
    static constexpr const char* KEY_SHOW_LEVERAGE_CLUE = "LEVERAGE_CLUE_SHOWN";
    static constexpr const char* APP_TYPE = "APP_TYPE";
    static constexpr const char* KEY_MOBILE = "MOBILE";
    static constexpr const char* KEY_MAIN_VIEW = "MAIN_VIEW";
    static constexpr const char* KEY_CLIENT_FOLDER_URL = "CLIENT_FOLDER_URL";
    static constexpr const char* KEY_ADVS = "ADVS";
    /// The social network's graph address, which the addresses of friends' pictures begin with.
    static constexpr const char* KEY_GRAPH_URL = "SOCIAL_GRAPH_URL";

    // Credentials. They have no built-in value, and `dump` leaves them out.
    static constexpr const char* KEY_FAKE_TOKEN = "FAKE_TOKEN";
    static constexpr const char* KEY_CLARITICS_API_KEY = "CLARITICS_API_KEY";
    static constexpr const char* KEY_ANALYTICS_PROPERTY_ID = "ANALYTICS_PROPERTY_ID";
    static constexpr const char* KEY_FLURRY_API_KEY = "FLURRY_API_KEY";
    static constexpr const char* KEY_BILLING_PUBLIC_KEY = "BILLING_PUBLIC_KEY";
    static constexpr const char* KEY_RECORDER_PASSWORD = "USEITBETTER_PASSWORD";

    static constexpr int APP_TYPE_SOCIAL = 1;
    static constexpr int APP_TYPE_ANONYMOUS = 3;

    static Config& Instance();

    /// Whether this is the device build, as opposed to the web layout.
    static bool isMobile();
    /// Whether the player logged in by device id.
    static bool isAnonymous();
    /// The address of a picture on the image server.
    static std::string assetUrl(std::string_view fileName);

    /// The default also stands in for a stored null, false, 0, NaN or ""; the text "0" is a value.
    Value getValueFor(std::string_view key, const Value& defaultValue = {}) const;
    /// Whether a switch is the number 1, the text "1" or true.
    bool isOn(std::string_view key) const;

    void addValue(std::string_view key, const Value& value);
    void deleteValue(std::string_view key);
    void addSource(const Value& record);

    /// Whether `addSource` replaces values that are already there.
    bool override() const { return m_override; }
    void setOverride(bool override) { m_override = override; }

    std::string dump() const;
    std::string toString() const { return dump(); }

private:
    friend struct Maker;
    Config() = default;

    Value m_store = Value::record();
    bool m_override = true;
};

} // namespace vq
