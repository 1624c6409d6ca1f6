/*
 * Shows a level plate through a window of 110 by 70. The constructor leaves the plate transparent
 * at its starting place, and the two slides then move and fade it together.
 */
#include "lobby/LevelHint.h"

#include "runtime/art/MovieClip.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"

namespace vq {

namespace {

constexpr Size WINDOW{110, 70};
constexpr double SLIDE_SECONDS = 0.5;
constexpr double COMPACT_TEXT_SIZE = 18;
constexpr double COMPACT_TEXT_WIDTH = 150;
constexpr Point COMPACT_TEXT_SHIFT{-6, -10};

} // namespace

LevelHint::LevelHint(const char* symbol, const std::string& level, const Slide& slide)
    : BaseView(WINDOW.width, WINDOW.height), m_plate(addChild(makeSymbol(symbol))), m_slide(slide) {
    ignorePointer();
    // The plate's places may lie outside the window, and without the mask it would be seen there.
    setMaskToBounds(true);
    m_plate->setAlpha(0);
    m_plate->setX(slide.startX);
    m_plate->child<TextField>("_levelNum")->setText("Level " + level);
}

void LevelHint::makeCompact() {
    m_plate->child("title")->setVisible(false);
    const auto field = m_plate->child<TextField>("_levelNum");
    field->setTextSize(COMPACT_TEXT_SIZE);
    field->setFilters({});
    field->setWidth(COMPACT_TEXT_WIDTH);
    // The shift is added to the present position, so makeCompact is meant to run once: a second
    // call would move the text by another 6 to the left and 10 up.
    field->setPosition(field->position() + COMPACT_TEXT_SHIFT);
}

void LevelHint::slideIn() {
    tween(*m_plate).to(prop::alpha, 1).to(prop::x, m_slide.shownX).seconds(SLIDE_SECONDS);
}

void LevelHint::slideOut() {
    tween(*m_plate).to(prop::alpha, 0).to(prop::x, m_slide.hiddenX).seconds(SLIDE_SECONDS);
}

} // namespace vq
