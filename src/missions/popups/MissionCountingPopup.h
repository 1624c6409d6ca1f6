#pragma once

#include "missions/popups/MissionCardPopup.h"

namespace vq {

/// A mission popup that tells how many of the mission's actions are done: "1/3 done".
class MissionCountingPopup : public MissionCardPopup {
public:
    int maxToCollect() const { return m_maxToCollect; }
    void setMaxToCollect(int count);
    int valueCollected() const { return m_valueCollected; }
    void setValueCollected(int count);

protected:
    MissionCountingPopup(Size size, const char* suffixKey);

    TextField& countLabel() const { return *m_countLabel; }

private:
    void showCount();

    Ref<TextField> m_countLabel;
    std::string m_suffix;
    int m_maxToCollect = 0;
    int m_valueCollected = 0;
};

} // namespace vq
