/*
 * Shows an invitation to like the page, with an arrow that swings from the end of the entry until
 * `destroy`. The like button is not a child of the popup, so page commands show and remove it as
 * animation steps, `resign` and `resume` come in. `m_iFrameShown` joins these paths: it is true
 * from the end of the entry to the start of the exit, and `resume` and `resign` touch the button
 * only while it is.
 */
#include "social/LikePopup.h"

#include "core/text/Lexicon.h"
#include "data/commands/PageCommands.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "social/SocialViews.h"
#include "ui/skin/SkinAssets.h"

namespace vq {

namespace {

constexpr Size CONTENT_SIZE{704, 507};
constexpr Point BACKGROUND_PLACE{-26, -96};
constexpr Rect MORE_BOX{84, 70, 126, 56};
constexpr Rect FREE_COINS_BOX{206, 30, 470, 130};
constexpr Rect DESCRIPTION_BOX{22, 354, 480, 130};
constexpr Point MASCOT_FEET{588, 484};
constexpr double MASCOT_SCALE = 0.9;
constexpr Point LIKE_TAG_POSITION{340, 324};
constexpr Point ARROW_REST{30, 100};
constexpr Point ARROW_REACH{80, 130};
constexpr double SWING_SECONDS = 0.7;

constexpr LabelStyle MORE_STYLE{.size = 40, .stroke = 6, .depth = 3};
constexpr LabelStyle FREE_COINS_STYLE{.font = font_Badaboom, .size = 100, .color = 0xFCE640, .stroke = 8, .depth = 5};
constexpr LabelStyle DESCRIPTION_STYLE{.size = 23, .align = TextAlign::Center, .wraps = true};

std::string text(const std::string& key) {
    return Lexicon::get("LikePopup." + key);
}

void removePageButton() {
    make<JSActionShowLikeIframe>(false);
}

} // namespace

LikePopup::LikePopup(Ref<PromotionMessageVO> data) : m_data(std::move(data)) {
    buildFrame(buildContent(), {.title = text("HEADER_LABEL"), .gap = 0});
}

// Also fills `m_arrowContainer`, which the swing and `destroy` use, so it has to run in the
// constructor's body, after the members are initialised.
Ref<BaseView> LikePopup::buildContent() {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    addDecoration(*content, SkinAssets::LIKE_POPUP_BACK, BACKGROUND_PLACE);
    addLabel(*content, MORE_BOX, MORE_STYLE, text("MORE_LABEL"));
    addLabel(*content, FREE_COINS_BOX, FREE_COINS_STYLE, text("FREE_COINS_LABEL"));
    addApprovingMascot(*content, MASCOT_FEET, MASCOT_SCALE, Mirrored::Yes);
    addLabel(*content, DESCRIPTION_BOX, DESCRIPTION_STYLE, text("DESCRIPTION2"))->setAutoSize(AutoSize::Left);
    m_arrowContainer = addDecoration(*content, SkinAssets::LIKE_POPUP_ARROW, ARROW_REST);
    m_arrowContainer->setName("arrow");
    return content;
}

void LikePopup::animationStep(int step) {
    if (step & AnimationManager::ANIMATE_IN_FINISHED) {
        showPageButton();
        m_iFrameShown = true;
        swingArrowOut();
    }
    if (step & AnimationManager::ANIMATE_OUT_STARTING) {
        removePageButton();
        m_iFrameShown = false;
    }
}

void LikePopup::resume() {
    if (m_iFrameShown)
        showPageButton();
    PopupBase::resume();
}

void LikePopup::resign() {
    // The flag stays set, so that `resume` knows to bring the button back.
    if (m_iFrameShown)
        removePageButton();
    PopupBase::resign();
}

void LikePopup::destroy() {
    // Each swing starts the next on completion, so ending it without its completion is what breaks
    // the chain.
    removeTweens(*m_arrowContainer);
    markMessageShown(m_data);
}

void LikePopup::showPageButton() {
    // Worked out anew each time, since the command takes stage coordinates and not the popup's
    // own.
    const Point onStage = localToGlobal(LIKE_TAG_POSITION);
    make<JSActionShowLikeIframe>(true, toInt(onStage.x), toInt(onStage.y));
}

// Halfway through the 0.7 s, InCubic gives 0.5 * 0.5 * 0.5 = 0.125, so x has gone from 30 to only
// 36.25: the arrow starts slowly and arrives fast. The way back uses OutCubic, which starts fast
// and slows down towards the rest position.
void LikePopup::swingArrowOut() {
    tween(*m_arrowContainer)
        .to(prop::x, ARROW_REACH.x)
        .to(prop::y, ARROW_REACH.y)
        .seconds(SWING_SECONDS)
        .ease(Ease::InCubic)
        .then({this, &LikePopup::swingArrowBack});
}

void LikePopup::swingArrowBack() {
    tween(*m_arrowContainer)
        .to(prop::x, ARROW_REST.x)
        .to(prop::y, ARROW_REST.y)
        .seconds(SWING_SECONDS)
        .ease(Ease::OutCubic)
        .then({this, &LikePopup::swingArrowOut});
}

} // namespace vq
