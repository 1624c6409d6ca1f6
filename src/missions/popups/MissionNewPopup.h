#pragma once

#include "missions/popups/MissionCardPopup.h"

namespace vq {

/// Presents a mission that is not running, with a play button. Its timer stands at the full duration.
class MissionNewPopup : public MissionCardPopup {
public:
    MissionNewPopup();

    void setDuration(int seconds) override;

protected:
    void start() override;
    void updateBackground() override;
    virtual Ref<TextField> createTitleLabel();

private:
    Ref<TextField> m_header;
};

/// The same card for a timed mission that ran out of time.
class MissionFailedPopup : public MissionNewPopup {
public:
    MissionFailedPopup();

protected:
    Ref<TextField> createTitleLabel() override;
};

} // namespace vq
