/*
 * Names the form fields, envelope keys, state words and numeric codes exchanged with the game
 * server, so that the code that builds requests and the code that reads replies agree on them. The
 * numbers are plain ints in separate groups that reuse values: 100 is both a response type and a
 * request type. The compiler cannot tell the groups apart, so each constant belongs only under the
 * key of its own group. Renaming a constant affects the client alone, while changing its value
 * changes the protocol.
 */
#pragma once

/// The words and numbers of the game server's protocol. Some names keep the spelling that the server uses.
namespace vq {

// Form fields.
inline constexpr const char* POST_ARGUMENT_NAME = "request";
inline constexpr const char* KEY_AUTH_TOKEN = "sk";

// Keys of the envelope.
inline constexpr const char* KEY_REQUEST_TYPE = "requestType";
inline constexpr const char* KEY_CONTENT_TYPE = "contentType";
inline constexpr const char* KEY_RESPONSE_TYPE = "responseType";
inline constexpr const char* KEY_REQUEST_DATA_OBJECT = "requestData";

// Keys of a reply.
inline constexpr const char* KEY_RESPONSE_CODE = "responseCode";
inline constexpr const char* KEY_RESPONSE = "response";
// The same word as STATE_ERROR, but here it is the key of the object that holds "code" and
// "message".
inline constexpr const char* KEY_ERROR_OBJECT = "error";
// Holds one of the error codes from 500 up, whereas "responseCode" holds 300 or 301.
inline constexpr const char* KEY_ERROR_CODE = "code";
inline constexpr const char* KEY_ERROR_MESSAGE = "message";
inline constexpr const char* KEY_RESPONSE_STATE = "responseState";

// States of a request.
inline constexpr const char* STATE_INIT = "init";
// IAction::state() returns a std::string, so comparing it with one of these compares the text.
// Comparing two of these constants with each other would compare addresses.
inline constexpr const char* STATE_BUSY = "busy";
inline constexpr const char* STATE_SUCCESS = "success";
inline constexpr const char* STATE_ERROR = "error";
// The ticks of SrvActionEngine pass over a disposed action but leave it registered until it is
// removed.
inline constexpr const char* STATE_DISPOSED = "disposed";
// Cancelling does not end an action's use: the engine cancels an overdue one and queues it for the
// next batch in the same step.
inline constexpr const char* STATE_CANCELED = "canceled";

// Response and content types.
inline constexpr int REQUEST_RESPONSE_TYPE_SYNC = 100;
// 101 is also REQUEST_TYPE_LOGOUT. That one goes under "requestType", this one under
// "responseType".
inline constexpr int REQUEST_RESPONSE_TYPE_ASYNC = 101;
inline constexpr int REQUEST_RESPONSE_TYPE_MULTIPART = 102;
inline constexpr int REQUEST_CONTENT_TYPE_SINGLE = 200;
// Multipart has a number for each envelope key: 102 as the response type, 201 as the content type
// and 0 as the request type.
inline constexpr int REQUEST_CONTENT_TYPE_MULTIPART = 201;

// Reply codes.
inline constexpr int RESPONSE_CODE_SUCCESS = 300;
// Says only that the request failed; the reason is the "code" inside the "error" object.
inline constexpr int REQUEST_CODE_ERROR = 301;

// Error codes.
inline constexpr int RESPONSE_ERROR_MAL_FROMATED_REQUEST = 500;
inline constexpr int RESPONSE_ERROR_INVALID_JSON = 501;
inline constexpr int RESPONSE_ERROR_MISSING_ARGUMENT = 502;
inline constexpr int RESPONSE_ERROR_UNKNOWN_REQUEST_TYPE = 503;
inline constexpr int RESPONSE_ERROR_PROCCESSING_FAILD = 504;
inline constexpr int RESPONSE_ERROR_SESSION_LOST = 505;
// The codes from here on turn a request down because of the state of the game, such as too few
// coins or a closed market. Those in the 500s concern the request itself, its processing or the
// session.
inline constexpr int RESPONSE_ERROR_NOT_ENOUGH_COINS = 700;
inline constexpr int RESPONSE_ERROR_SIDE_GAME_COLLECTED = 706;
inline constexpr int RESPONSE_ERROR_NOT_ENOUGH_POWER_PLAY = 707;
inline constexpr int RESPONSE_ERROR_SIDE_GAME_STARTED = 710;
inline constexpr int RESPONSE_ERROR_MARKET_CLOSED = 721;

// Request types.
inline constexpr int REQUEST_TYPE_MULTIPART = 0;
inline constexpr int REQUEST_TYPE_AUTH = 100;
inline constexpr int REQUEST_TYPE_LOGOUT = 101;
inline constexpr int REQUESET_TYPE_MOCKUP_AUTH = 102;
inline constexpr int REQUEST_TYPE_ACCOUNT_DETAILS = 110;
// For worlds, categories and levels alike, the round number asks for a particular one and the next
// number for the list: 140 and 141, 150 and 151, 160 and 161.
inline constexpr int REQUEST_TYPE_PARTICULAR_WORLD_DETAILS = 140;
inline constexpr int REQUEST_TYPE_WORLD_LIST = 141;
inline constexpr int REQUEST_TYPE_PARTICULAR_CATEGORY_DETAILS = 150;
inline constexpr int REQUEST_TYPE_CATEGORY_LIST = 151;
inline constexpr int REQUEST_TYPE_PARTICULAR_LEVEL_DETAILS = 160;
inline constexpr int REQUEST_TYPE_LEVEL_LIST = 161;
inline constexpr int REQUEST_TYPE_TUTORIAL_COMPLETE = 162;
inline constexpr int REQUEST_TYPE_STATIC_PORTFOLIO_LIST = 170;
inline constexpr int REQUEST_TYPE_VOLYTILE_LIST_BY_TRADING_OBJECTS = 181;
inline constexpr int REQUEST_TYPE_TRADING_OBJECT_LIST = 183;
inline constexpr int REQUEST_TYPE_VOLATILE_LIST = 184;
// The buy and sell pairs end in the same digits: 186 and 187 here, 286 and 287 for side games, 386
// and 387 for pair races.
inline constexpr int REQUEST_TYPE_BUY_TA = 186;
inline constexpr int REQUEST_TYPE_SELL_TA = 187;
inline constexpr int REQUEST_TYPE_BIGGEST_GAIN_LOSS = 188;
inline constexpr int REQUEST_TYPE_VOLYTILE_LIST_BY_CATEGORY = 189;
inline constexpr int REQUEST_TYPE_GET_ALL_MISSIONS = 191;
inline constexpr int REQUEST_TYPE_GET_USER_ACTIVE_MISSIONS = 192;
inline constexpr int REQUEST_TYPE_GET_DAILY_CHANGE = 193;
inline constexpr int REQUEST_TYPE_ALL_TRADING_OBJECTS = 194;
inline constexpr int REQUEST_TYPE_GET_GEOLOCATION_LIST = 201;
inline constexpr int REQUEST_TYPE_GET_LEVERAGE_RECHARGE_TIMER = 212;
// A request type like its neighbours, although its name lacks the word TYPE.
inline constexpr int REQUEST_BUY_POWER_UPS = 213;
inline constexpr int REQUEST_TYPE_GET_VOLITILE_USER_DETAILS = 220;
inline constexpr int REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST = 222;
inline constexpr int REQUEST_TYPE_STATIC_PORTFOLIO_FILTERED_LIST = 223;
inline constexpr int REQUEST_TYPE_FILTERED_VOLYTILE_PORTFOLIO_LIST = 224;
inline constexpr int REQUEST_TYPE_GET_PORTFOLIO_VOLITILE_TRADING_OBJECTS = 225;
inline constexpr int REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST_BY_ID = 226;
inline constexpr int REQUEST_TYPE_GET_BUY_COINS_DATA = 230;
inline constexpr int REQUEST_TYPE_GET_LEVERAGE_BUY_DETAILS = 240;
inline constexpr int REQUEST_TYPE_GET_HOURLY_BONUS = 250;
inline constexpr int REQUEST_TYPE_GET_LEADERBOARD_FRIENDS = 260;
// Names no period, unlike the next three, which ask for today, yesterday and the week.
inline constexpr int REQUEST_TYPE_GET_LEADERBOARD_POPUP_DATA = 270;
inline constexpr int REQUEST_TYPE_GET_LEADERBOARD_POPUP_TODAY_DATA = 271;
inline constexpr int REQUEST_TYPE_GET_LEADERBOARD_POPUP_YESTERDAY_DATA = 272;
inline constexpr int REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA = 273;
inline constexpr int REQUEST_TYPE_GET_VOLATILE_EXCHANGES = 280;
inline constexpr int REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY = 286;
inline constexpr int REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL = 287;
inline constexpr int REQUEST_TYPE_GET_VOLATILE_GEOLOCATION_DATA = 290;
inline constexpr int REQUEST_TYPE_GET_DAILY_BONUS = 291;
inline constexpr int REQUEST_TYPE_GET_USER_GAME_STATS = 310;
inline constexpr int REQUEST_TYPE_KEEP_LOGGED_IN = 315;
inline constexpr int REQUEST_TYPE_GET_LAST_SESSION_DATA = 316;
inline constexpr int REQUEST_TYPE_REPORT_SOCIAL_ACTIONS = 320;
inline constexpr int REQUEST_TYPE_GET_PROMOTIONS = 330;
inline constexpr int REQUEST_TYPE_MISSION_START_PROGRESS = 340;
inline constexpr int REQUEST_TYPE_SEND_GIFT = 370;
inline constexpr int REQUEST_TYPE_GET_RECEIVED_GIFTS = 371;
inline constexpr int REQUEST_TYPE_GIFT_ACTION = 372;
inline constexpr int REQUEST_TYPE_GET_GIFT_PACKAGES = 373;
inline constexpr int REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY = 386;
inline constexpr int REQUEST_TYPE_PAIR_RACE_SELL = 387;
inline constexpr int REQUEST_TYPE_GET_ALL_PAIR_RACES = 390;
inline constexpr int REQUEST_TYPE_GET_SIDE_GAMES = 400;
inline constexpr int REQUEST_TYPE_GET_PORTFOLIO_PAIR_PACES = 410;
// Each store has its own request type, so a receipt has to go out under the type of the store that
// issued it.
inline constexpr int REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT = 420;
inline constexpr int REQUEST_TYPE_PROCESS_APP_STORE_RECEIPT = 430;
inline constexpr int REQUEST_TYPE_GET_GAME_FEED = 440;
inline constexpr int REQUEST_TYPE_GET_GAME_FEED_AGGREGATED = 441;
inline constexpr int REQUEST_TYPE_MERGE_ACCOUNTS_DATA = 450;
inline constexpr int REQUEST_TYPE_SET_FUND_NAME = 470;
inline constexpr int REQUEST_TYPE_SAVE_USER_PREFERENCES = 480;
inline constexpr int REQUEST_TYPE_GET_USER_PREFERENCES = 481;
// 500 is also RESPONSE_ERROR_MAL_FROMATED_REQUEST. This one is sent as a request type, the other
// arrives as an error code.
inline constexpr int REQUEST_TYPE_PLACE_ORDER = 500;

} // namespace vq
