#pragma once

#include "missions/panel/ITaskView.h"
#include "runtime/base/Numbers.h"
#include "runtime/display/Sprite.h"

namespace vq {

/// One task of an action mission: open or reached, with nothing in between.
class MissionGoalIcon : public Sprite, public ITaskView {
public:
    enum class Small { No, Yes };

    explicit MissionGoalIcon(Small smallSize = Small::No);

    double progress() const override { return NOT_A_NUMBER; }
    void setProgress(double) override {}
    bool completed() const override { return m_iconSelected->visible(); }
    void setCompleted(bool completed) override;

private:
    Ref<DisplayObject> m_icon;
    Ref<DisplayObject> m_iconSelected;
};

} // namespace vq
