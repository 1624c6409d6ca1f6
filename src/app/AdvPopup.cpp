/*
 * Shows an HTML advert in two stages. The constructor frames an empty placeholder sized from the
 * advert, and once the entrance animation has finished, a web view is laid over the placeholder's
 * place on the stage. The page read beforehand is handed over at that point. Since the web view is
 * a child of the stage and not of the popup, destroy() has to take it down separately.
 */
#include "app/AdvPopup.h"

#include "app/Velquist.h"
#include "core/events/AppEventDispatcher.h"
#include "runtime/display/Stage.h"
#include "runtime/host/Host.h"
#include "runtime/text/HtmlView.h"
#include "runtime/text/TextEvent.h"
#include "ui/animation/AnimationManager.h"
#include "ui/views/DesignSize.h"

namespace vq {

namespace {

constexpr double ADVERT_UNITS_PER_INCH = 160;
constexpr Size MARGIN{14, 26};
constexpr const char* VIEWPORT = R"(<meta name="viewport" content="width=device-width; height=device-height; )"
                                 R"(initial-scale=1.0; maximum-scale=1.0; user-scalable=0;">)";

// At 320 dpi one advert unit covers 320 / 160 = 2 stage units.
double stageUnitsPerAdvertUnit() {
    return Host::current().stage().dpi() / ADVERT_UNITS_PER_INCH;
}

std::string pageOf(const Value& advert) {
    return VIEWPORT + advert["CONTENT"].toText();
}

// The division undoes the main view's scale, which the popup inherits: at 320 dpi and a scale of
// 4, a length of 300 becomes 300 * 2 / 4 = 150. Zero, negative and NaN lengths all give 0, which
// leaves just the margin.
double designLength(const Value& advertLength, double mainViewScale, double limit) {
    const double length = advertLength.toNumber() * stageUnitsPerAdvertUnit() / mainViewScale;
    return length > 0 ? std::min(length, limit) : 0;
}

} // namespace

AdvPopup::AdvPopup(const Value& advert, std::shared_ptr<HtmlPage> page) : m_page(std::move(page)) {
    const Ref<Velquist> mainView = Velquist::instance();
    m_placeholder = make<BaseView>(designLength(advert["WIDTH"], mainView->scaleX(), DESIGN_WIDTH) + MARGIN.width,
                                   designLength(advert["HEIGHT"], mainView->scaleY(), DESIGN_HEIGHT) + MARGIN.height);
    buildFrame(m_placeholder, {.title = "  ", .gap = 10, .titleSize = 50});

    addEventListener(Event::REMOVED_FROM_STAGE, {this, &AdvPopup::destroy});
    AppEventDispatcher::addEventListener(AppEventDispatcher::POPUP_BLOCKER_CLICK,
                                         {this, &AdvPopup::handleCloseButtonClick});
}

std::shared_ptr<HtmlPage> AdvPopup::readPage(const Value& advert) {
    return HtmlView::readPage(pageOf(advert));
}

void AdvPopup::animationStep(int step) {
    if (step & AnimationManager::ANIMATE_IN_FINISHED)
        showWebView();
}

// The web view stands on the stage, where its pixels are not stretched with the main view.
void AdvPopup::showWebView() {
    // A popup that has left the stage gets no web view, and a second call must not add another.
    if (!stage() || m_webView)
        return;
    // The placeholder's own rectangle is mapped to stage coordinates, so the main view's scale and
    // offset are already in the result.
    const Rect viewport =
        m_placeholder->globalMatrix().map(Rect{0, 0, m_placeholder->width(), m_placeholder->height()});
    m_webView = stage()->addChild(make<HtmlView>(viewport.width, viewport.height, stageUnitsPerAdvertUnit()));
    m_webView->setPosition(viewport.topLeft());
    m_webView->addEventListener(TextEvent::LINK, {this, &AdvPopup::handleLink});
    m_webView->showPage(std::move(m_page));
}

void AdvPopup::handleLink(const TextEvent& event) {
    Host::current().openLink(event.text());
}

void AdvPopup::destroy() {
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &AdvPopup::destroy});
    AppEventDispatcher::removeEventListener(AppEventDispatcher::POPUP_BLOCKER_CLICK,
                                            {this, &AdvPopup::handleCloseButtonClick});
    // The member is emptied first, so a repeated destroy() finds no web view to remove.
    if (const Ref<HtmlView> webView = std::exchange(m_webView, nullptr)) {
        webView->removeFromParent();
        webView->retire();
    }
}

} // namespace vq
