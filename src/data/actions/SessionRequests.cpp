/*
 * Opens, keeps and closes the session and reads accounts and figures. A login checks the token in
 * the reply and makes it the session's, unless the login was made to stand aside. The player's own
 * figures are copied to UserModel as they arrive, then mended from the last data in Model,
 * totalled and stored there, after which the level is followed. This order matters, since the
 * mending needs the former data that the storing replaces. The reply record is changed in place,
 * so the caller receives the mended figures as well.
 */
#include "data/actions/SessionRequests.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "core/config/Config.h"
#include "core/text/CurrencyFormater.h"
#include "data/Analytics.h"
#include "data/model/EvolutionModel.h"
#include "data/model/Model.h"
#include "data/model/Records.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"

namespace vq {

namespace {

constexpr double DEFAULT_TOKEN_LIFETIME = 100000;

// The server treats it as a social login.
constexpr int APP_TYPE_SOCIAL_OTHER = 2;

void addSocialToken(const Value& data, const std::string& token) {
    data.set("fbToken", token);
    data.set("tokenExpTime", Config::Instance().getValueFor("TOKEN_EXP_TIME", DEFAULT_TOKEN_LIFETIME).toNumber());
    if (const Value tracker = Config::Instance().getValueFor("tracker"))
        data.set("tracker", tracker.toText());
}

// The token travels under one of two names: "extId" for a test or anonymous account, "fbToken" for
// a social login. The test on isTokenReal comes first, so a test token goes out as "extId" even
// when the application type is a social one.
Value loginData(const std::string& token, bool isTokenReal, int applicationType, int deviceType) {
    const Value data = Value::record();
    if (!isTokenReal || applicationType == Config::APP_TYPE_ANONYMOUS)
        data.set("extId", token);
    else if (applicationType == Config::APP_TYPE_SOCIAL || applicationType == APP_TYPE_SOCIAL_OTHER)
        addSocialToken(data, token);
    data.set("extAppId", applicationType);
    data.set("deviceId", deviceType); // The server's name for the kind of device.
    return data;
}

/// The server's "totalValue" counts only the open positions.
void addCoinsToTotal(const Value& figures) {
    // A total of 500 with 200 coins becomes 700. The sum is written back into the same record, so
    // a second call on it would count the coins twice. If either figure is not a number, the total
    // stays as it is.
    if (readsAsNumber(figures["totalValue"]) && readsAsNumber(figures["coins"]))
        figures.set("totalValue", CurrencyFormater::sum(figures["totalValue"].toNumber(), figures["coins"].toNumber()));
}

/// A money figure of the player's that is not a number keeps the last good one, and its total with it.
void keepGoodMoney(const Value& figures) {
    const Value last = Model::shared().data();
    for (const char* key : {"coins", "totalValue"}) {
        // Only a figure that is present but unreadable is replaced; one that is absent stays
        // absent. If the coins arrive as a text that is no number and the last good figure was
        // 200, the record gets 200. Without a good former figure, the unreadable one stays.
        if (figures.has(key) && !readsAsNumber(figures[key]) && readsAsNumber(last[key]))
            figures.set(key, last[key]);
    }
}

void copyFigures(const Value& figures, UserModel& player) {
    readField(figures, "currentXp", player.xp);
    readField(figures, "levelId", player.level);
    readWholeCoins(figures, "totalValue", player.totalAssets);
    readWholeCoins(figures, "coins", player.coins);
}

// The level is compared as Universe reports it before and after the change, not with the argument.
// A repeated read of the same level therefore reports no level-up, nor does an id that Universe
// does not take over.
void followLevel(int levelId) {
    EvolutionModel::instance().setCurrentId(levelId);
    Universe& universe = Universe::shared();
    const int formerId = universe.currentLevelID();
    universe.setCurrentLevelID(levelId);
    if (universe.currentLevelID() != formerId)
        gameAnalytics().levelUp(analyticsSession());
}

} // namespace

SrvActionLogin::SrvActionLogin(const std::string& token, bool isTokenReal, int applicationType, int deviceType,
                               const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(isTokenReal ? REQUEST_TYPE_AUTH : REQUESET_TYPE_MOCKUP_AUTH, REQUEST_CONTENT_TYPE_SINGLE,
                    loginData(token, isTokenReal, applicationType, deviceType), success, error, 20, lazy) {}

Value SrvActionLogin::processDataOrNull(const Value& data) {
    const Value token = data["authToken"];
    // A token has to be a text or a number; a record or a list is refused even though it is not
    // null.
    if (!token || !(token.isText() || token.isNumber())) {
        // The null alone would not say why the login failed, so the reason is left as the pending
        // error first.
        setPendingError(Error("Invalid Auth Token"));
        return {};
    }
    // Standing aside has to be settled before setAuthToken, which would put this token in place of
    // the one the player's session uses.
    if (m_isAside) {
        Secrets::add(token.toText());
        return data;
    }
    setAuthToken(token.toText());
    if (const auto player = UserModel::current())
        player->isNewPlayer = data["isNewPlayer"].looselyEquals(1);
    // A reply without a readable timestamp leaves the former server time in force.
    if (readsAsNumber(data["srvTimestamp"]))
        Model::shared().setServerTimeStamp(data["srvTimestamp"].toNumber());
    Logger::debug("Server Version " + data["srvVersion"].toText());
    return data;
}

SrvActionLogout::SrvActionLogout(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_LOGOUT, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

SrvActionKeepLoggedIn::SrvActionKeepLoggedIn(const Callback& success, const ErrorCallback& error)
    : SrvBaseAction(REQUEST_TYPE_KEEP_LOGGED_IN, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 100, Lazy::Yes) {}

SrvActionMergeAccountsData::SrvActionMergeAccountsData(const std::string& extId, const std::string& intId,
                                                       const Callback& success, const ErrorCallback& error,
                                                       int timeoutSeconds, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_MERGE_ACCOUNTS_DATA, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"external_id", extId}, {"migrated_from", intId}}), success, error, timeoutSeconds,
                    lazy) {}

SrvActionGetUserAccount::SrvActionGetUserAccount(const std::string& accountId, const Callback& success,
                                                 const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_ACCOUNT_DETAILS, REQUEST_CONTENT_TYPE_SINGLE,
                    accountId.empty() ? Value() : Value::record({{"id", accountId}}), success, error, 100, lazy) {}

SrvActionGetVolitileUserDetails::SrvActionGetVolitileUserDetails(const Callback& success, const ErrorCallback& error,
                                                                 Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 100,
                    lazy) {}

Value SrvActionGetVolitileUserDetails::processDataOrNull(const Value& data) {
    // Figures that say nothing would blank the toolbar.
    if (!data.isRecord() || data.size() == 0)
        return {};
    // The player's record is filled before the coins are added, so its totalAssets holds the
    // server's bare total, while Model later stores the sum.
    if (const auto player = UserModel::current())
        copyFigures(data, *player);
    // This is noted before the mending, because a total taken from Model already includes the
    // coins. If the last total was 700 with 200 coins and the new one is unreadable, the record
    // gets 700 and must stay there; adding the coins again would make it 900.
    const bool isTotalGood = readsAsNumber(data["totalValue"]);
    keepGoodMoney(data);
    if (isTotalGood)
        addCoinsToTotal(data);
    Model::shared().setData(data);
    // An unreadable level leaves the current one alone, so that a failed conversion cannot move
    // the player to another level.
    if (readsAsNumber(data["levelId"]))
        followLevel(data["levelId"].toInt());
    return data;
}

SrvActionGetVolitileUserDetailsWithId::SrvActionGetVolitileUserDetailsWithId(int accountId, const Callback& success,
                                                                             const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_VOLITILE_USER_DETAILS, REQUEST_CONTENT_TYPE_SINGLE,
                    Value::record({{"id", accountId}}), success, error, 100, lazy) {}

// The figures are not mended here: the last good ones in Model are the player's own and must not
// stand in for those of another account.
Value SrvActionGetVolitileUserDetailsWithId::processDataOrNull(const Value& data) {
    addCoinsToTotal(data);
    return data;
}

// A negative id sends no payload, while 0 is sent as an account id.
SrvActionGetUserStats::SrvActionGetUserStats(int accountId, const Callback& success, const ErrorCallback& error,
                                             Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_USER_GAME_STATS, REQUEST_CONTENT_TYPE_SINGLE,
                    accountId < 0 ? Value() : Value::record({{"id", accountId}}), success, error, 100, lazy) {}

} // namespace vq
