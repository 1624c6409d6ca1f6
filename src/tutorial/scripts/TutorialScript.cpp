#include "tutorial/scripts/TutorialScript.h"

#include "core/stats/Report.h"
#include "core/text/Lexicon.h"
#include "tutorial/layer/TutorialLayerView.h"
#include "ui/animation/AnimationManager.h"
#include "ui/widgets/TutorialPointer.h"

#include <fmt/format.h>

namespace vq {

namespace {

std::string sectionOf(const char* name) {
    return fmt::format("{}/{}", AnalyticsConstants::SECTION_TUTORIAL, name);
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
    bubble->setPosition(place);
    AnimationManager::flyViewFrom(bubble, from.x, from.y);
    return bubble;
}

void TutorialScript::showPointer(int angle, Point tip) {
    layer().addWidget(make<TutorialPointer>(angle, tip.x, tip.y));
}

void TutorialScript::report(const char* action, const char* label, int value) {
    reportStep({AnalyticsConstants::TUTORIAL, action, label, value}, Value::record({{"label", label}}),
               sectionOf(label));
}

void TutorialScript::reportMilestone(const char* action) {
    reportSection(sectionOf(action));
}

} // namespace vq
