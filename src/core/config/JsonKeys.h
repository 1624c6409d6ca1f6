#pragma once

namespace vq {

/// Keys of the game world's records.
struct JsonKeys {
    static constexpr const char* KEY_CURRENT_LEVEL_ID = "levelId";
    static constexpr const char* KEY_WORLD_LIST = "worlds";
    static constexpr const char* KEY_CATEGORY_LIST = "categories";
    static constexpr const char* KEY_WORLD_GRAPHIC_ASSET_NORMAL = "imgRegular";
    static constexpr const char* KET_CATEGORIES_IMAGE_OVER = "imgOver";
};

} // namespace vq
