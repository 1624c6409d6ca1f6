#pragma once

#include "runtime/base/Value.h"
#include "ui/views/BaseView.h"

namespace vq {

class BitmapData;
class Button;
class SrvActionGetAsset;

enum class SmallHint { No, Yes };

/// The tile of one category: its name over its picture, a lock, a plate with a timed game's terms, and the weekend
/// badge. Whether it is locked is fixed when it is made. The owner listens for presses or clicks on the tile.
class CategoryItem : public BaseView {
public:
    static constexpr double SIZE = 130;

    explicit CategoryItem(const Value& category, SmallHint smallHint = SmallHint::No);

    const Value& data() const { return m_data; }
    bool isLocked() const { return m_data["is_locked"].isTruthy(); }

    /// Loads both pictures unless both are there.
    void resume();
    void resign();
    /// Starts loading both pictures unless both are there or on their way, with the loader spinning meanwhile.
    void fetchPictures();
    /// Whether a picture is still on its way.
    bool awaitsPictures() const { return m_normal.isDue || m_hover.isDue; }

    /// The badge takes the plate's place. What is written to the plate meanwhile shows with the next write afterwards.
    void setWeekendMode(bool weekendMode);
    bool isClosed() const { return m_isClosed; }
    void setClosed(bool closed);
    void setDurationTime(std::string text);
    /// "win 80%", in the forms of its figure.
    void setWinPercent(std::vector<std::string> forms);

private:
    struct Picture {
        Ref<SrvActionGetAsset> request;
        Ref<BitmapData> data;
        bool isDue = false;
    };

    void buildButton();
    void buildLock(SmallHint smallHint);
    void buildLabel();
    void buildPlate();
    void refreshPlate();

    bool hasPictures() const { return m_normal.data && m_hover.data; }
    void load(Picture& picture, const char* fileKey);
    void dressButton();
    void showLoader();
    void removeLoader();
    void handleButtonPress(Event& event);

    Value m_data;
    Ref<Sprite> m_placeholder;
    Ref<Button> m_button;
    Ref<Sprite> m_loader;
    Ref<Sprite> m_plate;
    Ref<Sprite> m_label;
    Ref<Sprite> m_weekendBadge;
    Picture m_normal;
    Picture m_hover;
    std::string m_durationTime;
    std::vector<std::string> m_winPercent;
    bool m_isClosed = false;
};

} // namespace vq
