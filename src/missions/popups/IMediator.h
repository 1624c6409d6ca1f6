#pragma once

#include "missions/model/MissionVO.h"
#include "runtime/base/Callback.h"

namespace vq {

class DisplayObject;

/// What the popup manager needs of the controller of a mission popup.
class IMediator {
public:
    /// Null makes the mediator let go of its popup.
    virtual void setView(const Ref<DisplayObject>& view) = 0;
    virtual Ref<DisplayObject> view() const = 0;
    virtual Ref<MissionVO> mission() const = 0;
    /// The callback runs when the popup has left the layer.
    virtual void close(const Task& callback = {}) = 0;

protected:
    ~IMediator() = default;
};

} // namespace vq
