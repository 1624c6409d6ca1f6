#pragma once

#include "runtime/base/Value.h"
#include "ui/popups/PopupBase.h"

namespace vq {

/// The ladder of five daily rewards. The server has paid today's already, so collecting only closes the popup.
/// It places itself: open it with both offsets NOT_A_NUMBER.
class DailyBonusPopup : public PopupBase {
public:
    /// Takes the world's "dailyBonusData".
    explicit DailyBonusPopup(const Value& response);

    void resume() override {}
    void resign() override {}

protected:
    void handleCloseButtonClick() override;

private:
    Ref<DisplayObject> buildColumn(const Value& reward) const;
    std::string dayCaption(int order) const;
    void buildCollectTexts(Sprite& content) const;
    void placeCollectButton(int rewardCount);
    void buildSun();

    int m_today;
    int m_weekday;
};

} // namespace vq
