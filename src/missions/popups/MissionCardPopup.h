#pragma once

#include "missions/popups/MissionPopupBase.h"
#include "missions/widgets/MissionInfoView.h"

namespace vq {

class MissionRewardsView;
class MissionTimerWidget;

/// What the six mission popups have in common inside the frame. Each has the info view; it asks for the other parts
/// that it needs, and places them in its layout pass.
class MissionCardPopup : public MissionPopupBase {
public:
    void setMissionInfo(const std::string& title, const std::string& body, const std::string& iconPath,
                        const MissionInfoView::Link& link = {});
    /// Does nothing in a popup without rewards.
    void setRewardsInfo(double coins, int xp);

    /// Above 0 seconds the mission is timed, and the popup gets the timer and its skin.
    virtual void setDuration(int seconds);
    /// Does nothing in a popup without a timer.
    void setTime(int seconds);

protected:
    enum class Divider { No, Yes };

    MissionCardPopup(SkinType skinType, Size size);

    void updateBackground() override;

    bool isTimed() const { return m_timer != nullptr; }
    void addTimer();
    Ref<TextField> addHeader(const char* textKey, uint32_t color);
    void addRewards(const char* captionKey, Divider divider);

    /// Centres a part across the popup.
    void centre(DisplayObject& part, double y) const;
    /// The same for the rewards, with their divider.
    void centreRewards(double y) const;

    MissionInfoView& info() const { return *m_info; }
    MissionRewardsView& rewards() const { return *m_rewards; }

private:
    Ref<MissionInfoView> m_info;
    Ref<MissionRewardsView> m_rewards;
    std::string m_rewardsCaption;
    Ref<DisplayObject> m_divider;
    Ref<MissionTimerWidget> m_timer;
};

} // namespace vq
