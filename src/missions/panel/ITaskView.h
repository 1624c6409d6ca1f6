#pragma once

namespace vq {

/// What a tile shows for one task of its mission.
class ITaskView {
public:
    /// From 0 to 1, or NaN while no position counts toward the task.
    virtual double progress() const = 0;
    virtual void setProgress(double progress) = 0;
    virtual bool completed() const = 0;
    virtual void setCompleted(bool completed) = 0;

protected:
    ~ITaskView() = default;
};

} // namespace vq
