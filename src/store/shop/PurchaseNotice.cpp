/*
 * Two app events about a paid pack drive one ribbon. Each handler sets the wait mark and hands its
 * sentence, as a list of forms, to show(), which puts the ribbon up and restarts a one-shot timer.
 * When the timer runs out, the ribbon fades and then leaves the display list. The ribbon itself is
 * kept and reused for the next message.
 */
#include "store/shop/PurchaseNotice.h"

#include "core/events/AppEventDispatcher.h"
#include "core/text/FigureForms.h"
#include "core/text/Lexicon.h"
#include "core/text/StringUtils.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

constexpr double TOP = 96;
constexpr Milliseconds SHOWN_TIME = 4s;
constexpr double FADE_SECONDS = 0.4;

std::string text(const std::string& key) {
    return Lexicon::get("PurchaseNotice." + key);
}

} // namespace

PurchaseNotice::PurchaseNotice()
    : m_ribbon(makeSymbol("PURCHASE_NOTICE")), m_hide(SHOWN_TIME, {this, &PurchaseNotice::handleShown}, Timer::ONCE) {
    m_ribbon->setPosition((DESIGN_WIDTH - m_ribbon->width()) / 2, TOP);
    m_ribbon->ignorePointer();
    ignorePointer();
    AppEventDispatcher::addEventListener(AppEventDispatcher::PURCHASE_WAITING, {this, &PurchaseNotice::handleWaiting});
    AppEventDispatcher::addEventListener(AppEventDispatcher::PURCHASE_CREDITED,
                                         {this, &PurchaseNotice::handleCredited});
}

void PurchaseNotice::handleWaiting() {
    m_ribbon->child("waitMark")->setVisible(true);
    show({text("WAITING")});
}

void PurchaseNotice::handleCredited(EventWithData& event) {
    m_ribbon->child("waitMark")->setVisible(false);
    // The sentence holds a figure, so it comes in the figure's forms.
    std::vector<std::string> forms;
    for (const std::string& coins : FigureForms::money(event.data["coins"].toNumber()))
        forms.push_back(StringUtils::substitute(text("CREDITED"), coins));
    show(forms);
}

void PurchaseNotice::show(const std::vector<std::string>& message) {
    m_ribbon->child<TextField>("messageTF")->setFigure(message);
    // The previous message faded the ribbon to 0 and took it off the display list, so the alpha
    // comes back here and the next line adds it again.
    m_ribbon->setAlpha(1);
    addChild(m_ribbon);
    // A credit that arrives while the waiting text is still up gets its own full four seconds.
    m_hide.restart();
}

void PurchaseNotice::handleShown() {
    tween(*m_ribbon).to(prop::alpha, 0).seconds(FADE_SECONDS).then({m_ribbon, &DisplayObject::removeFromParent});
}

} // namespace vq
