#pragma once

#include "core/IValue.h"
#include "runtime/base/Object.h"

namespace vq {

/// Keeps a slider and a list in step for as long as somebody holds it, from the moment it is made. It holds neither of
/// them.
class ConstrainSliderAndList : public Object {
public:
    ConstrainSliderAndList(IValue* slider, IValue* list);

    void dispose();

private:
    void handleSliderChange();
    void handleListChange();

    Weak<IValue> m_slider;
    Weak<IValue> m_list;
};

} // namespace vq
