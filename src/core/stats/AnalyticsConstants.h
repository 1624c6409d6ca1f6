/*
 * Gathers fixed texts for sections, alerts, categories, actions and tutorial steps in one struct
 * that has no state and needs no instance. Each is a compile-time pointer to characters, so the
 * header can be included in many places without clashing definitions. Two of them compared with
 * `==` compare addresses, not letters; compare them as `std::string_view` or `std::string`.
 * Changing a text starts a new key in the reports and leaves the old figures under the former one.
 */
#pragma once

namespace vq {

/// The vocabulary of the analytics services. Their reports are keyed by these texts, misspellings included.
struct AnalyticsConstants {
    // Sections.
    static constexpr const char* SECTION_INTRO = "Intro";
    // The same text as the category `TUTORIAL` below, so the two can be told apart only by where
    // they are used, not by their value.
    static constexpr const char* SECTION_TUTORIAL = "Tutorial";
    // A slash parts the levels, from the general to the particular: "Tutorial/Worlds/Complete"
    // lies under "Tutorial/Worlds", which lies under "Tutorial". The levels are written out in
    // full in each text, so renaming one means changing all the texts below it.
    static constexpr const char* SECTION_TUTORIAL_WORLDS = "Tutorial/Worlds";
    static constexpr const char* SECTION_TUTORIAL_WORLDS_COMPLETE = "Tutorial/Worlds/Complete";
    static constexpr const char* SECTION_TUTORIAL_CATEGORIES = "Tutorial/Categories";
    static constexpr const char* SECTION_TUTORIAL_GAMEBOARD = "Tutorial/Gameboard";
    static constexpr const char* SECTION_TUTORIAL_GAMEBOARD_OPENED = "Tutorial/Gameboard/Opened";
    static constexpr const char* SECTION_TUTORIAL_GAMEBOARD_CLOSED = "Tutorial/Gameboard/Closed";
    // Also the last level of "Tutorial/Worlds". A search for this word anywhere in a key finds the
    // tutorial's sections too; only a comparison of the whole text keeps them apart.
    static constexpr const char* SECTION_WORLDS = "Worlds";
    static constexpr const char* SECTION_CATEGORIES = "Categories";
    static constexpr const char* SECTION_GAMEBOARD = "Gameboard";
    static constexpr const char* SECTION_PORTFOLIO = "Portfolio";
    static constexpr const char* SECTION_INVITE = "Invite";
    static constexpr const char* SECTION_LEADERBOARD = "Leaderoard";
    // Written as one word, unlike the action "Buy coins" further down. The two are different keys,
    // and neither can stand in for the other.
    static constexpr const char* SECTION_BUY_COINS = "BuyCoins";
    static constexpr const char* SECTION_BUY_LEVERAGE = "BuyLeverage";
    static constexpr const char* SECTION_LAST_SESSION = "LastSession";
    static constexpr const char* SECTION_LEVEL_UP = "LevelUp";
    static constexpr const char* SECTION_MISSION = "Mission";
    // The one section text with a space in it.
    static constexpr const char* SECTION_FACEBOOK_LOGIN = "Facebook Login";

    // Alerts.
    static constexpr const char* ALERT_EVENT = "Alert";
    // These texts do not contain the word "Alert", so an alert cannot be recognised by its own
    // text alone.
    static constexpr const char* CONNECTION_ERROR = "Connection Error";
    static constexpr const char* CONNECTION_TIMEOUT = "Connection Timeout";
    static constexpr const char* NOT_ENOUGH_COINS = "Not Enough Coins";
    static constexpr const char* NOT_ENOUGH_POWER_PLAY = "Not Enough Power Play";

    // Categories.
    static constexpr const char* TUTORIAL = "Tutorial";
    // From here to `USERS`, only the first word has a capital, where the alerts above capitalise
    // each word. Keep the case as it is, since a comparison of texts tells "Game actions" from
    // "Game Actions".
    static constexpr const char* GAME_ACTIONS = "Game actions";
    static constexpr const char* NAVIGATION = "Navigation";
    static constexpr const char* SOCIAL_ACTIONS = "Social actions";
    static constexpr const char* USERS = "Users";

    // Actions and labels.
    static constexpr const char* START_ACTION = "Start";
    static constexpr const char* COMPLETE_ACTION = "Complete";
    // Has a small "c", so a search for "Complete" that minds the case passes over it, and one that
    // does not finds both.
    static constexpr const char* HALF_COMPLETE_ACTION = "Half complete";
    // The buy and sell actions come in pairs, the second with " TLT" added. As "Buy up" is also
    // the beginning of "Buy up TLT", a match on the beginning counts both; compare whole texts to
    // separate them.
    static constexpr const char* BUY_UP_ACTION = "Buy up";
    static constexpr const char* BUY_UP_TLT_ACTION = "Buy up TLT";
    static constexpr const char* BUY_DOWN_ACTION = "Buy down";
    static constexpr const char* BUY_DOWN_TLT_ACTION = "Buy down TLT";
    static constexpr const char* SELL_ACTION = "Sell";
    static constexpr const char* SELL_TLT_ACTION = "Sell TLT";
    static constexpr const char* LEVEL_UP_ACTION = "Level up";
    static constexpr const char* MISSION_COMPLETED_ACTION = "Mission completed";
    static constexpr const char* WORLD_ACTION = "World";
    static constexpr const char* GEO_LOCATION_ACTION = "Geo location";
    static constexpr const char* CATEGORY_ACTION = "Category";
    // This text and the next begin with a small letter, unlike the other actions around them.
    static constexpr const char* VIEW_OWN_PORTFOLIO_ACTION = "view own portfolio";
    static constexpr const char* VIEW_FRIEND_PORTFOLIO_ACTION = "view friend portfolio";
    static constexpr const char* BUY_COINS_ACTION = "Buy coins";
    static constexpr const char* BUY_POWER_PLAY_ACTION = "Buy power play";
    static constexpr const char* LEADERBOARD_ACTION = "Leaderboard";
    static constexpr const char* SOUND_BUTTON_ACTION = "Sound button";
    static constexpr const char* MAX_WINDOW_ACTION = "Max window";
    static constexpr const char* BUY_COINS_BANNER = "Press buy coins banner from friend leaderboard";
    static constexpr const char* PRESS_MISSION_TAB_ACTION = "Press on mission tab";
    static constexpr const char* INVITE_FRIEND_ACTION = "Invite friend";
    static constexpr const char* SHARE_ACTION = "Share";
    static constexpr const char* LIKE_ACTION = "Like";
    static constexpr const char* NEW_USER_ACTION = "New user";
    static constexpr const char* OLD_USER_ACTION = "Old user";
    static constexpr const char* COLLECT_BONUS = "Collect bonus";
    static constexpr const char* PORTFOLIO_BUY_COINS = "Portfolio buy coins";
    // Equal to `START_ACTION`: under the same category, the two land on one key. Changing only one
    // of them would split what is now counted together.
    static constexpr const char* START = "Start";
    static constexpr const char* SEND_GIFT = "Send gift";
    static constexpr const char* ACCEPT_GIFT = "Accept gift";
    static constexpr const char* DAILY_BONUS = "Daily bonus";
    static constexpr const char* RESTART_ACTION = "Restart";
    static constexpr const char* CHANGE_GRAPH_ACTION = "Change graph tab";
    static constexpr const char* BOUGHT_COINS = "Bought coins";
    // Plural and in the past tense, where `BUY_POWER_PLAY_ACTION` reads "Buy power play". Neither
    // text can be derived from the other.
    static constexpr const char* BOUGHT_POWER_PLAY = "Bought power plays";
    static constexpr const char* INVITE_ACCEPTED = "Invite request accepted";
    static constexpr const char* COLLECT_LEADS = "Collect leads";
    // Begins with the whole of `COLLECT_LEADS`, so a match on the beginning finds both.
    static constexpr const char* COLLECT_LEADS_COMPLETE = "Collect leads complete";
    static constexpr const char* TLT_START = "TLT start";
    static constexpr const char* TLT_END = "TLT end";
    // The start and end are joined with a dash, the clicks below with a spaced colon. What the
    // whole group shares is only "side game", so a filter for all of it has to stop there.
    static constexpr const char* SIDEGAME_START = "side game - start";
    static constexpr const char* SIDEGAME_END = "side game - end";
    static constexpr const char* SIDEGAME_UPDOWN_BUY_UP = "side game : click buy up";
    static constexpr const char* SIDEGAME_UPDOWN_BUY_DOWN = "side game : click buy down";
    static constexpr const char* SIDEGAME_UPDOWN_COLLECT = "side game : click collect";
    static constexpr const char* SIDEGAME_UPDOWN_BACK = "side game : click back";
    static constexpr const char* SIDEGAME_UPDOWN_CLOSE = "side game : click close";
    // This text and the five after it end in a slash, so that an id can follow: with 12 it becomes
    // "Click on completed mission popup for missionID/12". Make a `std::string` of it first;
    // adding a number to the bare pointer moves the pointer on instead of joining the two.
    static constexpr const char* CLICK_ON_COMPLETED = "Click on completed mission popup for missionID/";
    static constexpr const char* CLICK_ON_FAILED = "Click on failed mission popup for missionID/";
    static constexpr const char* CLICK_ON_NEW = "Click on new mission popup for missionID/";
    // Differs from the next text in the single word "action" against "yield"; both popups are
    // otherwise counted alike.
    static constexpr const char* CLICK_ON_DETAILS_ACTION = "Click on details action mission popup for missionID/";
    static constexpr const char* CLICK_ON_DETAILS_YIELD = "Click on details yield mission popup for missionID/";
    static constexpr const char* CLICK_ON_PROGRESS = "Click on progress mission popup for missionID/";
    // The name ends in `SHOW` but the text in "shown"; reports must be searched by the text.
    static constexpr const char* CLUE_CALL_FOR_ACTION_SHOW = "Clue call for action shown";
    static constexpr const char* CLUE_CALL_FOR_ACTION_CLICKED = "Clue call for action clicked";
    static constexpr const char* CLUE_HELP_CHOOSE_SHOW = "Clue help choose shown";
    static constexpr const char* CLUE_HELP_CHOOSE_CLICKED = "Clue help choose clicked";
    // One word longer than the text before it, and a key of its own: "choose clicked" does not
    // occur in it.
    static constexpr const char* CLUE_HELP_CHOOSE_ACTION_CLICKED = "Clue help choose action clicked";

    // Tutorial steps.
    static constexpr const char* TUTORIAL_STEP_1 = "step 1 - intro";
    // The numbers are not padded, so sorted as text "step 10" comes before "step 2". A search for
    // "step 1" also finds steps 10 to 19; with the dash, "step 1 -", it finds the first alone.
    static constexpr const char* TUTORIAL_STEP_2 = "step 2 - gameboard";
    static constexpr const char* TUTORIAL_STEP_3 = "step 3 - meter display";
    static constexpr const char* TUTORIAL_STEP_4 = "step 4 - set bid-action";
    // The ending "-action" stands on steps 4, 5, 9 and 20 only and is part of the key.
    static constexpr const char* TUTORIAL_STEP_5 = "step 5 - buy-action";
    static constexpr const char* TUTORIAL_STEP_6 = "step 6 - check your trade";
    static constexpr const char* TUTORIAL_STEP_7 = "step 7 - losing bear time";
    static constexpr const char* TUTORIAL_STEP_8 = "step 8 - asset on the rise";
    static constexpr const char* TUTORIAL_STEP_9 = "step 9 - sell-action";
    static constexpr const char* TUTORIAL_STEP_10 = "step 10 - level up";
    static constexpr const char* TUTORIAL_STEP_11 = "step 11 - invite friends";
    static constexpr const char* TUTORIAL_STEP_12 = "step 12 - market map";
    static constexpr const char* TUTORIAL_STEP_13 = "step 13 - regional market";
    static constexpr const char* TUTORIAL_STEP_14 = "step 14 - choose category";
    static constexpr const char* TUTORIAL_STEP_15 = "step 15 - speed trading timer";
    static constexpr const char* TUTORIAL_STEP_16 = "step 16 - power play";
    static constexpr const char* TUTORIAL_STEP_17 = "step 17 - portfolio";
    static constexpr const char* TUTORIAL_STEP_18 = "step 18 - total assets";
    static constexpr const char* TUTORIAL_STEP_19 = "step 19 - cash";
    // The number stands both in the name and in the text, and nothing ties the two together.
    // Putting a step in between means renumbering both for all later steps, which gives those
    // steps new keys.
    static constexpr const char* TUTORIAL_STEP_20 = "step 20 - last step-action";
};

} // namespace vq
