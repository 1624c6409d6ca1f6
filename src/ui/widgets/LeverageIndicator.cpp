/*
 * Lays out a row of labelled ticks and colours the chosen label. setItems rebuilds the row from
 * nothing through addStep, which also fills m_labels, and then picks the first step through
 * setValue. The labels' order in m_labels is the index that setValue works with.
 */
#include "ui/widgets/LeverageIndicator.h"

#include "ui/skin/AssetFactory.h"

#include <cmath>

namespace vq {

namespace {

constexpr uint32_t PLAIN_COLOR = 0xFFFFFF;
constexpr uint32_t CHOSEN_COLOR = 0xFFD000;
constexpr uint32_t TICK_COLOR = 0x687178;
constexpr Size TICK{2, 6};
constexpr Point LABEL{-1, 5};
constexpr double MAX_OVERHANG = 10;

} // namespace

LeverageIndicator::LeverageIndicator(double width, double height, const std::vector<std::string>& items)
    : BaseView(width, height) {
    setItems(items);
}

void LeverageIndicator::setItems(const std::vector<std::string>& items) {
    removeChildren();
    m_labels.clear();
    // Stays NaN for an empty list, since setValue then returns early.
    m_value = NOT_A_NUMBER;
    for (size_t index = 0; index < items.size(); ++index) {
        const Ref<Sprite> step = addStep(items[index]);
        // With a width of 200 and five items, a step 30 wide at index 2 gets 100 - 15 = 85. The
        // last one would get 185 and is held at 200 - 30 + 10 = 180. A single item goes to 0,
        // which avoids a division by zero.
        const double x = items.size() > 1 ? width() / (items.size() - 1) * index - std::floor(step->width() / 2) : 0;
        step->setX(clampNumber(toInt(x), -MAX_OVERHANG, width() - step->width() + MAX_OVERHANG));
    }
    setValue(0);
}

Ref<Sprite> LeverageIndicator::addStep(const std::string& text) {
    const auto step = addChild(make<Sprite>());
    step->ignorePointer();
    const auto label = step->addChild(AssetFactory::TitleTextField(font_VAG, PLAIN_COLOR, 12, text, 3, 0));
    label->setPosition(LABEL);
    step->graphics()
        .beginFill(TICK_COLOR)
        .drawRect(std::floor(label->textWidth() / 2), 0, TICK.width, TICK.height)
        .endFill();
    m_labels.push_back(label);
    return step;
}

void LeverageIndicator::setValue(double value) {
    if (m_labels.empty())
        return;
    // The check above matters here, because size() - 1 would wrap around for an empty list.
    m_value = clampNumber(value, 0, m_labels.size() - 1);
    for (size_t index = 0; index < m_labels.size(); ++index)
        m_labels[index]->setTextColor(index == m_value ? CHOSEN_COLOR : PLAIN_COLOR);
}

} // namespace vq
