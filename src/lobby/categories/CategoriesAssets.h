#pragma once

/// The art of a market tab, by symbol name.
namespace vq::CategoriesAssets {

inline constexpr const char* CategoriesMarketBG = "CategoriesMarketBG";
inline constexpr const char* CategoriesMarketClosedRibbon = "CategoriesMarketClosedRibbon";
inline constexpr const char* CategoriesGlobeIconAmerica = "CategoriesGlobeIconAmerica";
inline constexpr const char* CategoriesGlobeIconEurope = "CategoriesGlobeIconEurope";
inline constexpr const char* CategoriesGlobeIconAsia = "CategoriesGlobeIconAsia";

} // namespace vq::CategoriesAssets
