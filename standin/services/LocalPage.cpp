/*
 * Lays a like button over the current stage and, on a click, removes it before posting the given
 * task.
 */
#include "standin/services/LocalPage.h"

#include "runtime/art/Symbols.h"
#include "runtime/base/Clock.h"
#include "runtime/display/Stage.h"

#include <algorithm>

namespace vq::standin {

namespace {

/// The stage on which the button has the size of its art.
constexpr Size USUAL_STAGE{760, 625};

} // namespace

void LocalPage::showLikeButton(Point corner, const Task& liked) {
    // A repeated call replaces the button instead of adding a second one.
    hideLikeButton();
    Stage* stage = Stage::current();
    if (!stage)
        return;
    const auto handleClick = [this, liked] {
        hideLikeButton();
        post(liked);
    };
    m_button = stage->overlay().addChild(makeButtonSymbol("standin_button_like"));
    m_button->setName("likeButton");
    m_button->setPosition(corner);
    // The smaller ratio keeps the art's proportions: a stage of 1520 by 625 gives min(2, 1), so
    // scale 1.
    m_button->setScale(std::min(stage->stageWidth() / USUAL_STAGE.width, stage->stageHeight() / USUAL_STAGE.height));
    m_button->addEventListener(PointerEvent::CLICK, {this, handleClick});
}

void LocalPage::hideLikeButton() {
    if (m_button)
        std::exchange(m_button, nullptr)->removeFromParent();
}

} // namespace vq::standin
