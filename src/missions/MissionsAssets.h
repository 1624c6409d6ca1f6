/*
 * Names the pictures of the missions for makeSymbol, so that the code which draws them shares one
 * spelling of each. Every constant holds its own identifier as text, and that text is what the
 * lookup gets. A mistyped identifier stops the build, while a changed string still compiles and
 * asks for another symbol.
 */
#pragma once

#include "runtime/art/Symbols.h"

/// The pictures of the missions, in assets/art/missions/: `makeSymbol(MissionsAssets::SignIcon)`.
namespace vq::MissionsAssets {

// The panel and its tiles
inline constexpr const char* MissionsPanelBG = "MissionsPanelBG";
inline constexpr const char* MissionsPanelButton = "MissionsPanelButton";
inline constexpr const char* MissionsPanelIconExpanded = "MissionsPanelIconExpanded";
inline constexpr const char* MissionsPanelIndicator = "MissionsPanelIndicator";
inline constexpr const char* MissionBGBlue = "MissionBGBlue";
inline constexpr const char* MissionBGRed = "MissionBGRed";
inline constexpr const char* MissionRibbonNew = "MissionRibbonNew";
inline constexpr const char* MissionRibbonRetry = "MissionRibbonRetry";

// A tile's round timer
inline constexpr const char* MissionTimerRoundBg = "MissionTimerRoundBg";
inline constexpr const char* MissionTimerRoundFrontBg = "MissionTimerRoundFrontBg";
inline constexpr const char* LabelHurry = "LabelHurry";
inline constexpr const char* MissionDurationBack = "MissionDurationBack";
// The names ending in Up and Over come in pairs, this one for the tile's timer and the
// MissionPopupPlayBtn one for the popup frame.
inline constexpr const char* MissionTimerRoundPlayBtnUp = "MissionTimerRoundPlayBtnUp";
inline constexpr const char* MissionTimerRoundPlayBtnOver = "MissionTimerRoundPlayBtnOver";

// A tile's tasks
inline constexpr const char* MissionGoalIconImg = "MissionGoalIconImg";
inline constexpr const char* MissionGoalIconImgSelected = "MissionGoalIconImgSelected";
inline constexpr const char* YieldBarBG = "YieldBarBG";
inline constexpr const char* YieldBarBar = "YieldBarBar";
inline constexpr const char* YieldBarFront = "YieldBarFront";
inline constexpr const char* YieldBarComplete = "YieldBarComplete";
// The tile's pair; the popups have one of their own in MissionSellBtnBigUp and
// MissionSellBtnBigOver.
inline constexpr const char* ButtonSellUp = "ButtonSellUp";
inline constexpr const char* ButtonSellOver = "ButtonSellOver";

// The popup frame. Top and bottom pieces are left halves, which the frame mirrors.
inline constexpr const char* MissionPopupTopDefault = "MissionPopupTopDefault";
// The styles do not run through all three parts of the frame: Timer has a top and a bottom but no
// middle, and Light has a top and a middle but no bottom. A name therefore cannot be built by
// joining a part and a style.
inline constexpr const char* MissionPopupTopTimer = "MissionPopupTopTimer";
inline constexpr const char* MissionPopupTopLight = "MissionPopupTopLight";
inline constexpr const char* MissionPopupMid = "MissionPopupMid";
inline constexpr const char* MissionPopupMidLight = "MissionPopupMidLight";
inline constexpr const char* MissionPopupBottomDefault = "MissionPopupBottomDefault";
inline constexpr const char* MissionPopupBottomTimer = "MissionPopupBottomTimer";
// Button exists as a bottom alone, with no top or middle of that name.
inline constexpr const char* MissionPopupBottomButton = "MissionPopupBottomButton";
inline constexpr const char* MissionPopupCloseBtnUp = "MissionPopupCloseBtnUp";
inline constexpr const char* MissionPopupCloseBtnOver = "MissionPopupCloseBtnOver";
inline constexpr const char* MissionPopupPlayBtnUp = "MissionPopupPlayBtnUp";
inline constexpr const char* MissionPopupPlayBtnOver = "MissionPopupPlayBtnOver";
inline constexpr const char* MissionCollectBtnUp = "MissionCollectBtnUp";
inline constexpr const char* MissionCollectBtnOver = "MissionCollectBtnOver";

// Popup contents
inline constexpr const char* MissionPopupHighlightDivider = "MissionPopupHighlightDivider";
inline constexpr const char* MissionProgressStockBG = "MissionProgressStockBG";
inline constexpr const char* MissionDetailsStockBG = "MissionDetailsStockBG";
// The string has to match the symbol's own name letter for letter, so this spelling cannot be
// changed here alone.
inline constexpr const char* MissionYieldDetailsSeperator = "MissionYieldDetailsSeperator";
inline constexpr const char* MissionInfoBG = "MissionInfoBG";
inline constexpr const char* RewardIconXP = "RewardIconXP";
inline constexpr const char* RewardIconCoins = "RewardIconCoins";
inline constexpr const char* SignIcon = "SignIcon";
inline constexpr const char* BillsJarBG = "BillsJarBG";
inline constexpr const char* BillsJarHighlight = "BillsJarHighlight";
inline constexpr const char* BillsJarBills = "BillsJarBills";
inline constexpr const char* MissionSellBtnBigUp = "MissionSellBtnBigUp";
inline constexpr const char* MissionSellBtnBigOver = "MissionSellBtnBigOver";
// Not to be confused with MissionTimerRoundBg, which belongs to the tile's round timer.
inline constexpr const char* MissionTimerBg = "MissionTimerBg";

// Spare
inline constexpr const char* SellIcon = "SellIcon";

} // namespace vq::MissionsAssets
