/*
 * Holds the small helpers from which the mission views are built: pictures and labels that ignore
 * the pointer, centring, click forwarding and filter sets. A label that is to be clickable needs
 * its mouse input turned on again by the caller.
 */
#include "missions/widgets/MissionViewParts.h"

#include "missions/MissionViewEvent.h"
#include "runtime/art/Symbols.h"
#include "ui/skin/AssetFactory.h"

#include <cmath>

namespace vq {

Ref<MovieClip> addPicture(Sprite& parent, const char* symbol, Point place) {
    auto picture = parent.addChild(makeSymbol(symbol));
    picture->setPosition(place);
    picture->ignorePointer();
    return picture;
}

Ref<TextField> addLabel(Sprite& parent, const TextFormat& format, const Rect& box, std::string text) {
    auto label = parent.addChild(
        AssetFactory::TextFieldWithStroke(format.font, format.color, format.size, std::move(text), 0, 0, format.align));
    label->setPosition(box.topLeft());
    label->setSize(box.width, box.height);
    label->setMouseEnabled(false);
    return label;
}

double centredIn(double room, double length) {
    // Room 77 and length 40 give 18. A length greater than the room gives a negative start, so it
    // sticks out on both sides.
    return std::floor((room - length) / 2);
}

void forwardClick(EventDispatcher& button, EventDispatcher* sender, const char* type, Ref<MissionVO> mission) {
    // The sender is captured as a bare pointer, while the mission's Ref is copied and so held as
    // long as the listener exists.
    const auto send = [=] { sender->dispatchEvent(MissionViewEvent(type, Bubbles::Yes, mission)); };
    button.addEventListener(PointerEvent::CLICK, {sender, send});
}

Filters raisedText(uint32_t outlineColor, double shadowDistance) {
    return {
        GlowFilter{.color = outlineColor, .blurX = 3, .blurY = 3, .strength = 100},
        DropShadowFilter{.distance = shadowDistance, .angle = 80, .alpha = 0.7, .blurX = 5, .blurY = 5, .quality = 3},
    };
}

Filters flashOf(double strength, double hueDegrees) {
    ColorMatrix colors;
    // Everything scales with the strength: 0 leaves the colours alone and the glow without force,
    // 0.5 gives contrast 45, brightness 75 and glow 2.5.
    colors.adjustHue(strength * hueDegrees).adjustContrast(strength * 90);
    colors.adjustBrightness(strength * 150).adjustSaturation(strength * 150);
    return {
        ColorMatrixFilter{colors},
        GlowFilter{.color = 0xFFFFFF, .blurX = 5, .blurY = 5, .strength = 5 * strength, .quality = 3, .inner = true},
    };
}

} // namespace vq
