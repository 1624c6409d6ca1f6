#pragma once

#include "runtime/base/Value.h"
#include "ui/views/BaseView.h"

namespace vq {

class BitmapData;
class LevelHint;
class SrvActionGetAsset;
class TextFieldExtended;
class TooltipData;

/// One world's island on the map, with its name, its hint and, while it is locked, the level that opens it. Islands
/// overlap, so only the outline of this one takes the pointer.
class WorldItem : public BaseView {
public:
    static constexpr double GLOW_SECONDS = 1.2;

    explicit WorldItem(const Value& world);

    const Value& data() const { return m_data; }
    /// Puts the lock on or takes it off.
    void setData(const Value& world);
    int id() const { return m_data["id"].toInt(); }
    bool isLocked() const { return m_data["is_locked"].isTruthy(); }
    int displayOrder() const { return m_data["displayOrder"].toInt(); }

    /// Loads the picture unless it is there.
    void resume();
    void resign();

    void handleMouseOver();
    void handleMouseOut();
    /// These two fade the glow behind the island.
    void animateIn(double time = GLOW_SECONDS);
    void animateOut(double time = GLOW_SECONDS);
    void showArrows(int colorId);
    void hideArrows();

private:
    void buildIsland();
    void buildLabel();
    void buildNamePlate(const Rect& lettering);
    void buildQuestionMark();
    void addLock();
    void tint(DisplayObject& view) const;
    uint32_t color() const;

    void handlePicture(const Ref<BitmapData>& picture);
    void removeLoader();
    void handleQuestionPress(Event& event);
    void hideHint();
    void stopSparkles();
    void maybeSparkle();

    Value m_data;
    Ref<Sprite> m_placeholder;
    Ref<Sprite> m_loader;
    Ref<Sprite> m_glow;
    Ref<DisplayObject> m_picture;
    Ref<TextFieldExtended> m_label;
    Ref<Sprite> m_lock;
    Ref<LevelHint> m_levelHint;
    Ref<TooltipData> m_hint;
    Ref<SrvActionGetAsset> m_request;
    std::vector<Ref<Sprite>> m_arrows;
};

} // namespace vq
