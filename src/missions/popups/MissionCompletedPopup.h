#pragma once

#include "missions/popups/MissionCardPopup.h"

namespace vq {

/// Celebrates a finished mission. Its button flies the rewards to the toolbar; the server has credited them already.
class MissionCompletedPopup : public MissionCardPopup {
public:
    MissionCompletedPopup();

    /// A finished mission shows no timer.
    void setDuration(int) override {}

protected:
    void updateBackground() override;
    void dispatchActionButtonClick() override;

private:
    void addSparkle();
    void stopSparkles();

    Ref<TextField> m_header;
};

} // namespace vq
