/*
 * Gives compile-time names to shared pictures, so that a misspelt constant fails to compile where
 * a misspelt string would not. Each constant's text repeats its identifier, and being an inline
 * constexpr pointer to a literal it needs no set-up at start and is one variable for all files
 * that include it. Code that knows its picture passes the constant straight on, as TooltipActivity
 * does; code that picks one of a numbered run builds the name and goes through createByName. The
 * numbered runs differ in where they start and end, so an index has to be checked against its own
 * run.
 */
#pragma once

#include "runtime/art/Symbols.h"
#include "runtime/text/TextFormat.h"

/// The catalogue of the art that screens share by name. Each constant names a symbol of assets/art/, so
/// `makeSymbol(SkinAssets::SEARCH_ICON)` creates it, and a view's symbolName() tells which entry it came from.
namespace vq::SkinAssets {

// Shared by several screens
inline constexpr const char* QUESTION_MARK_ICON = "QUESTION_MARK_ICON";
// These are plain character pointers, so == between two of them compares addresses. Compare the
// text instead, for instance through std::string_view, when testing a view's symbolName().
inline constexpr const char* GAME_BACKGROUND = "GAME_BACKGROUND";
inline constexpr const char* DEFAULT_USER_AVATAR = "DEFAULT_USER_AVATAR";
inline constexpr const char* GIFTS_COLLECT_BACK = "GIFTS_COLLECT_BACK";

// Daily bonus
inline constexpr const char* DAILY_BONUS_SUN = "DAILY_BONUS_SUN";
// This run goes from 0 to 3. "DAILY_BONUS_CLAIMED_4" is no entry, so createByName throws for it.
inline constexpr const char* DAILY_BONUS_CLAIMED_0 = "DAILY_BONUS_CLAIMED_0";
inline constexpr const char* DAILY_BONUS_CLAIMED_1 = "DAILY_BONUS_CLAIMED_1";
inline constexpr const char* DAILY_BONUS_CLAIMED_2 = "DAILY_BONUS_CLAIMED_2";
inline constexpr const char* DAILY_BONUS_CLAIMED_3 = "DAILY_BONUS_CLAIMED_3";
// This run starts at 1 and ends at 4, one later than the claimed one at both ends. An index of 0
// is valid there and throws here, so the two can't share a loop over the same range.
inline constexpr const char* DAILY_BONUS_NOT_CLAIMED_1 = "DAILY_BONUS_NOT_CLAIMED_1";
inline constexpr const char* DAILY_BONUS_NOT_CLAIMED_2 = "DAILY_BONUS_NOT_CLAIMED_2";
inline constexpr const char* DAILY_BONUS_NOT_CLAIMED_3 = "DAILY_BONUS_NOT_CLAIMED_3";
inline constexpr const char* DAILY_BONUS_NOT_CLAIMED_4 = "DAILY_BONUS_NOT_CLAIMED_4";
// Covers 0 to 4, the indices of both runs above together.
inline constexpr const char* DAILY_BONUS_WIN_0 = "DAILY_BONUS_WIN_0";
inline constexpr const char* DAILY_BONUS_WIN_1 = "DAILY_BONUS_WIN_1";
inline constexpr const char* DAILY_BONUS_WIN_2 = "DAILY_BONUS_WIN_2";
inline constexpr const char* DAILY_BONUS_WIN_3 = "DAILY_BONUS_WIN_3";
inline constexpr const char* DAILY_BONUS_WIN_4 = "DAILY_BONUS_WIN_4";

// Levels and their rewards
inline constexpr const char* LEVEL_UP_BULL = "LEVEL_UP_BULL";
// Ten shields, 0 to 9. A level can't be used as the index unless it is first brought into that
// range: 10 would build "LEVEL_UP_SHIELD_10", which is no entry.
inline constexpr const char* LEVEL_UP_SHIELD_0 = "LEVEL_UP_SHIELD_0";
inline constexpr const char* LEVEL_UP_SHIELD_1 = "LEVEL_UP_SHIELD_1";
inline constexpr const char* LEVEL_UP_SHIELD_2 = "LEVEL_UP_SHIELD_2";
inline constexpr const char* LEVEL_UP_SHIELD_3 = "LEVEL_UP_SHIELD_3";
inline constexpr const char* LEVEL_UP_SHIELD_4 = "LEVEL_UP_SHIELD_4";
inline constexpr const char* LEVEL_UP_SHIELD_5 = "LEVEL_UP_SHIELD_5";
inline constexpr const char* LEVEL_UP_SHIELD_6 = "LEVEL_UP_SHIELD_6";
inline constexpr const char* LEVEL_UP_SHIELD_7 = "LEVEL_UP_SHIELD_7";
inline constexpr const char* LEVEL_UP_SHIELD_8 = "LEVEL_UP_SHIELD_8";
inline constexpr const char* LEVEL_UP_SHIELD_9 = "LEVEL_UP_SHIELD_9";
// With a world's id in hand, use getWorldUnlockedReward: it answers null when there is no picture,
// where createByName would throw for the name.
inline constexpr const char* LEVEL_UP_WORLD_UNLOCKED_0 = "LEVEL_UP_WORLD_UNLOCKED_0";
inline constexpr const char* LEVEL_UP_WORLD_UNLOCKED_1 = "LEVEL_UP_WORLD_UNLOCKED_1";
inline constexpr const char* LEVEL_UP_WORLD_UNLOCKED_2 = "LEVEL_UP_WORLD_UNLOCKED_2";
// Sixteen pictures, 0 to 15. The index is written without a leading zero, so 7 gives
// "LEVEL_UP_CATEGORY_UNLOCKED_7" and not "..._07".
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_0 = "LEVEL_UP_CATEGORY_UNLOCKED_0";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_1 = "LEVEL_UP_CATEGORY_UNLOCKED_1";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_2 = "LEVEL_UP_CATEGORY_UNLOCKED_2";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_3 = "LEVEL_UP_CATEGORY_UNLOCKED_3";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_4 = "LEVEL_UP_CATEGORY_UNLOCKED_4";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_5 = "LEVEL_UP_CATEGORY_UNLOCKED_5";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_6 = "LEVEL_UP_CATEGORY_UNLOCKED_6";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_7 = "LEVEL_UP_CATEGORY_UNLOCKED_7";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_8 = "LEVEL_UP_CATEGORY_UNLOCKED_8";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_9 = "LEVEL_UP_CATEGORY_UNLOCKED_9";
// From here the suffix has two digits. Sorted as text, "..._10" comes before "..._2", so a list of
// these names needs a numeric order of its own.
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_10 = "LEVEL_UP_CATEGORY_UNLOCKED_10";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_11 = "LEVEL_UP_CATEGORY_UNLOCKED_11";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_12 = "LEVEL_UP_CATEGORY_UNLOCKED_12";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_13 = "LEVEL_UP_CATEGORY_UNLOCKED_13";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_14 = "LEVEL_UP_CATEGORY_UNLOCKED_14";
inline constexpr const char* LEVEL_UP_CATEGORY_UNLOCKED_15 = "LEVEL_UP_CATEGORY_UNLOCKED_15";
// The four reward pictures carry no number and are named directly.
inline constexpr const char* LEVEL_UP_COINS_REWARD = "LEVEL_UP_COINS_REWARD";
inline constexpr const char* LEVEL_UP_MAX_BET_REWARD = "LEVEL_UP_MAX_BET_REWARD";
inline constexpr const char* LEVEL_UP_BUY_DOWN_REWARD = "LEVEL_UP_BUY_DOWN_REWARD";
inline constexpr const char* LEVEL_UP_POWER_PLAY_REWARD = "LEVEL_UP_POWER_PLAY_REWARD";

// Trade panel and graphs
inline constexpr const char* TO_INVESTMENT_SLIDER_GADGET_IMAGE = "TO_INVESTMENT_SLIDER_GADGET_IMAGE";
inline constexpr const char* TO_LEVERAGE_SLIDER_GADGET_IMAGE = "TO_LEVERAGE_SLIDER_GADGET_IMAGE";
inline constexpr const char* TO_OPEN_CLOSE_BACK = "TO_OPEN_CLOSE_BACK";
inline constexpr const char* TO_OPENED_INDICATOR = "TO_OPENED_INDICATOR";
inline constexpr const char* TO_CLOSED_INDICATOR = "TO_CLOSED_INDICATOR";
inline constexpr const char* PRICE_POINTER_VERTICAL = "PRICE_POINTER_VERTICAL";
inline constexpr const char* PRICE_POINTER_HORIZONTAL = "PRICE_POINTER_HORIZONTAL";

// Stores and promotions
inline constexpr const char* POPUP_BUY_COINS = "POPUP_BUY_COINS";
// The colour stands in the middle of the name and the plain one has none, so a variant can't be
// reached by adding a suffix to this constant.
inline constexpr const char* POPUP_BUY_RADIO_BUTTON_SOURCE_MC = "POPUP_BUY_RADIO_BUTTON_SOURCE_MC";
inline constexpr const char* POPUP_BUY_BLUE_RADIO_BUTTON_SOURCE_MC = "POPUP_BUY_BLUE_RADIO_BUTTON_SOURCE_MC";
inline constexpr const char* POPUP_BUY_BROWN_RADIO_BUTTON_SOURCE_MC = "POPUP_BUY_BROWN_RADIO_BUTTON_SOURCE_MC";
inline constexpr const char* PROMOTION_BUY_COINS_BACK = "PROMOTION_BUY_COINS_BACK";
inline constexpr const char* PROMOTION_BUY_COINS_BEST_BACK = "PROMOTION_BUY_COINS_BEST_BACK";

// Tooltips
inline constexpr const char* TOOLTIP_SIMPLE = "TOOLTIP_SIMPLE";
inline constexpr const char* TOOLTIP_ICONS = "TOOLTIP_ICONS";
// The skin of TooltipActivity. TooltipBubble takes children named "left", "right" and "center" out
// of this symbol and stretches them, so the art has to keep those three names.
inline constexpr const char* TOOLTIP_ACTIVITY = "TOOLTIP_ACTIVITY";
// TooltipActivity creates this one with makeButtonSymbol, not makeSymbol, and places it relative
// to the bubble's top right corner.
inline constexpr const char* TOOLTIP_ACTIVITY_CLOSE_BUTTON = "TOOLTIP_ACTIVITY_CLOSE_BUTTON";

// Last session
inline constexpr const char* BIGGEST_BOARD_GAINER = "BIGGEST_BOARD_GAINER";
// The spelling LOOSER is part of the symbol's name. Changing it here means changing the art's name
// too, and the small variant with it.
inline constexpr const char* BIGGEST_BOARD_LOOSER = "BIGGEST_BOARD_LOOSER";
inline constexpr const char* BIGGEST_BOARD_GAINER_SMALL = "BIGGEST_BOARD_GAINER_SMALL";
inline constexpr const char* BIGGEST_BOARD_LOOSER_SMALL = "BIGGEST_BOARD_LOOSER_SMALL";
inline constexpr const char* LAST_SESSION_MAIN_BACK = "LAST_SESSION_MAIN_BACK";

// Invitations, like and gifts
inline constexpr const char* INVITE_FRIENDS_BACK = "INVITE_FRIENDS_BACK";
inline constexpr const char* SEARCH_ICON = "SEARCH_ICON";
inline constexpr const char* PLUS_ICON = "PLUS_ICON";
inline constexpr const char* MINUS_ICON = "MINUS_ICON";
inline constexpr const char* LIKE_POPUP_BACK = "LIKE_POPUP_BACK";
inline constexpr const char* LIKE_POPUP_ARROW = "LIKE_POPUP_ARROW";
inline constexpr const char* SELECT_GIFT_BACK = "SELECT_GIFT_BACK";
inline constexpr const char* GIFT_PACKAGE_BACK = "GIFT_PACKAGE_BACK";
inline constexpr const char* ICON_GIFT_PACKAGE_COINS = "ICON_GIFT_PACKAGE_COINS";
inline constexpr const char* ICON_GIFT_PACKAGE_POWER = "ICON_GIFT_PACKAGE_POWER";
inline constexpr const char* GIFT_MR_BOSK_ICON = "GIFT_MR_BOSK_ICON";

// Lead collection
inline constexpr const char* COLLECT_LEADS_POPUP_BACK = "COLLECT_LEADS_POPUP_BACK";
// The state stands before "_BTN" in this pair, while the navigation arrows below append "_HOVER"
// to the normal name.
inline constexpr const char* COLLECT_LEADS_SUBMIT_NORMAL_BTN = "COLLECT_LEADS_SUBMIT_NORMAL_BTN";
inline constexpr const char* COLLECT_LEADS_SUBMIT_HOVER_BTN = "COLLECT_LEADS_SUBMIT_HOVER_BTN";
inline constexpr const char* COLLECT_LEADS_COUNTRY_PHONE = "COLLECT_LEADS_COUNTRY_PHONE";
inline constexpr const char* COLLECT_LEADS_COUNTRY_NAME = "COLLECT_LEADS_COUNTRY_NAME";
inline constexpr const char* COLLECT_LEADS_COUNTRY_CODE = "COLLECT_LEADS_COUNTRY_CODE";
inline constexpr const char* COLLECT_LEADS_COUNTRY_ARROW = "COLLECT_LEADS_COUNTRY_ARROW";

// Category selector
inline constexpr const char* NAVIGATION_ARROW_LEFT = "NAVIGATION_ARROW_LEFT";
inline constexpr const char* NAVIGATION_ARROW_LEFT_HOVER = "NAVIGATION_ARROW_LEFT_HOVER";
inline constexpr const char* NAVIGATION_ARROW_RIGHT = "NAVIGATION_ARROW_RIGHT";
inline constexpr const char* NAVIGATION_ARROW_RIGHT_HOVER = "NAVIGATION_ARROW_RIGHT_HOVER";

// Effects
inline constexpr const char* CoinCls = "CoinCls";
// These two leave the capitals of the other entries. The value is the symbol's name, so the mixed
// case has to stay.
inline constexpr const char* StarsCls = "StarsCls";

using vq::font_Laconic;

/// Every entry but the typeface.
const std::vector<std::string_view>& pictureNames();

/// For a name built at run time, such as "LEVEL_UP_SHIELD_" and an index. Throws for one outside the catalogue.
Ref<MovieClip> createByName(std::string_view name);

/// The level-up picture of a world or a category; null for one that has none.
Ref<MovieClip> getWorldUnlockedReward(int worldId);
// Test the result before adding it to a view, since null is an ordinary answer here. The id is the
// category's own and need not equal the number at the end of a picture's name.
Ref<MovieClip> getCategoryUnlockedReward(int categoryId);

} // namespace vq::SkinAssets
