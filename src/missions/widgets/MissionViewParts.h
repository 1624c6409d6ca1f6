#pragma once

#include "runtime/display/PointerEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace vq {

class MissionVO;
class MovieClip;

// What the missions' views are put together with.

/// A picture that lets the pointer through.
Ref<MovieClip> addPicture(Sprite& parent, const char* symbol, Point place = {});
/// A text in a box, without outline or shadow, that lets the pointer through.
Ref<TextField> addLabel(Sprite& parent, const TextFormat& format, const Rect& box, std::string text = "");

/// Where something starts, in whole pixels, to stand in the middle of the room.
double centredIn(double room, double length);

/// -1 for a view that is not among them.
template <class T>
int indexIn(const std::vector<Ref<T>>& views, const T* view) {
    for (int i = 0; i < std::ssize(views); ++i) {
        if (views[i].get() == view)
            return i;
    }
    return -1;
}

/// Makes a click on the button a bubbling `MissionViewEvent` of the sender.
void forwardClick(EventDispatcher& button, EventDispatcher* sender, const char* type, Ref<MissionVO> mission = nullptr);

/// A hard outline and a soft shadow, for headlines and figures.
Filters raisedText(uint32_t outlineColor, double shadowDistance);
/// A bright flash of a strength from 0 to 1, which at its height turns the hue by that many degrees.
Filters flashOf(double strength, double hueDegrees);

} // namespace vq
