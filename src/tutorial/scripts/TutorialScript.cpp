/*
 * Puts bubbles and pointers on the tutorial layer for the scripts and sends their reports. Widgets
 * go through layer(), which asks for the current layer on each call. To point at something on the
 * screens beneath, the code searches the stage for a view by name, measures it and converts a spot
 * beside it into the pointer's coordinates.
 */
#include "tutorial/scripts/TutorialScript.h"

#include "core/stats/Report.h"
#include "core/text/Lexicon.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "ui/animation/AnimationManager.h"
#include "ui/widgets/TutorialPointer.h"

#include <fmt/format.h>

namespace vq {

namespace {

/// Between the pointer's tip and its target.
constexpr double POINTER_GAP = 4;

std::string sectionOf(const char* name) {
    return fmt::format("{}/{}", AnalyticsConstants::SECTION_TUTORIAL, name);
}

/// In the order of painting, so of a row of panels the first one's.
DisplayObject* findShown(const DisplayObject& view, std::string_view name) {
    // The search goes down through Sprites only; for another kind of view the null pointer ends
    // the loop at once. A hidden child is skipped with all that lies inside it, and a child is
    // tested before its own descendants. The view passed in is not tested itself.
    const auto* sprite = dynamic_cast<const Sprite*>(&view);
    for (int index = 0; sprite && index < sprite->numChildren(); ++index) {
        DisplayObject* child = sprite->getChildAt(index);
        if (!child->visible())
            continue;
        if (child->name() == name)
            return child;
        if (DisplayObject* found = findShown(*child, name))
            return found;
    }
    return nullptr;
}

/// In the target's own units.
Rect shownArea(const DisplayObject& target) {
    const Rect area = target.localBounds();
    // A field 200 wide with 80 of left-aligned text counts as GUTTER + 80 wide, so the pointer
    // stands by the text and not at the far end of an empty box.
    if (const auto* field = dynamic_cast<const TextField*>(&target); field && field->format().align == TextAlign::Left)
        return {area.x, area.y, std::min(area.width, TextField::GUTTER + field->textWidth()), area.height};
    return area;
}

} // namespace

void TutorialScript::destroy() {
    if (isRetired()) // By now the layer may show another script's widgets.
        return;
    layer().clear();
    layer().hideBackground();
    TutorialMediator::destroy();
}

TutorialLayerView& TutorialScript::layer() {
    return TutorialLayerView::current();
}

std::string TutorialScript::lexiconText(std::string_view topic, std::string_view entry) {
    return Lexicon::get(fmt::format("Tutorial.{}.{}", topic, entry));
}

Ref<TutorialSB> TutorialScript::flyInBubble(std::string_view topic, Point place, Point from, const Task& closed,
                                            const SpeechBubbleOptions& options) {
    const auto bubble = TutorialWidgetsFactory::getSpeechBubble(lexiconText(topic, "BODY"), closed, options);
    layer().addWidget(bubble);
    // The final place is set before the flight, which is told only where to start.
    bubble->setPosition(place);
    AnimationManager::flyViewFrom(bubble, from.x, from.y);
    return bubble;
}

void TutorialScript::showPointer(int angle, Point tip) {
    layer().addWidget(make<TutorialPointer>(angle, tip.x, tip.y));
}

void TutorialScript::pointAt(int angle, std::string_view targetName) {
    if (!layer().stage())
        return;
    const DisplayObject* target = findShown(*layer().stage(), targetName);
    if (!target)
        return;
    const Rect area = shownArea(*target);
    // For an area at (10, 20) of 100 by 40, pointing up gives (60, 64) and any other angle gives
    // (114, 40). The gap is in the target's units, so it scales with the target.
    const Point touched = angle == POINTING_UP ? Point{area.center().x, area.bottom() + POINTER_GAP}
                                               : Point{area.right() + POINTER_GAP, area.center().y};
    const auto pointer = make<TutorialPointer>(angle);
    layer().addWidget(pointer);
    // The pointer has a parent to convert for only once it is on the layer, so addWidget() has to
    // come first.
    pointer->setPosition(pointer->parent()->globalToLocal(target->localToGlobal(touched)));
}

void TutorialScript::report(const char* action, const char* label, int value) {
    reportStep({AnalyticsConstants::TUTORIAL, action, label, value}, Value::record({{"label", label}}),
               sectionOf(label));
}

void TutorialScript::reportMilestone(const char* action) {
    reportSection(sectionOf(action));
}

} // namespace vq
