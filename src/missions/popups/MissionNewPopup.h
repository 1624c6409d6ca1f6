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

/// The same card for a timed mission that ran out of time. Its timer reads 00:00: a full clock under "Time is up"
/// would contradict the header, and the body already tells how long a new try lasts.
class MissionFailedPopup : public MissionNewPopup {
public:
    MissionFailedPopup();

    void setDuration(int seconds) override;

protected:
    Ref<TextField> createTitleLabel() override;
};

} // namespace vq
