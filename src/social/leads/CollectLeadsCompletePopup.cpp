/*
 * Builds the thank-you content and, as soon as it is constructed, notifies the tracker and reports
 * the opening. What the caller passed in is kept until destroy uses it.
 */
#include "social/leads/CollectLeadsCompletePopup.h"

#include "core/Logger.h"
#include "core/stats/Report.h"
#include "core/text/Lexicon.h"
#include "runtime/net/Http.h"
#include "social/SocialViews.h"
#include "social/leads/LeadSettings.h"
#include "social/leads/LeadViews.h"

namespace vq {

namespace {

constexpr double CAPTION_SIZE = 86;
// With 40 units on the left and a width of 606, the text leaves 40 on the right of the 686-wide
// content as well.
constexpr Rect DESCRIPTION_BOX{40, 116, 606, 90};
constexpr LabelStyle DESCRIPTION_STYLE{.size = 34, .align = TextAlign::Center, .stroke = 5, .wraps = true};
constexpr Point MASCOT_FEET{343, 408};
constexpr double MASCOT_SCALE = 0.65;

std::string text(const std::string& key) {
    return Lexicon::get("CollectLeadsCompletePopup." + key);
}

// Both handlers only log and hold nothing of the popup, so the outcome of the request does not
// affect what the player sees.
void notifyTracker() {
    httpGet(LeadSettings::get(LeadSettings::TRACKER_URL) + "/GLg",
            detached([](const std::string& reply) { Logger::log(reply); }),
            detached([](const Error& error) { Logger::error(std::to_string(error.errorID()), error.message()); }));
}

} // namespace

CollectLeadsCompletePopup::CollectLeadsCompletePopup(Ref<PromotionMessageVO> data, const Task& closeCallback)
    : m_data(std::move(data)), m_closeCallback(closeCallback) {
    // The frame gets a blank title because the caption is drawn inside the content.
    buildFrame(buildContent(), {.title = " ", .gap = LEAD_FRAME_GAP});
    notifyTracker();
    reportWebEvent({AnalyticsConstants::GAME_ACTIONS, AnalyticsConstants::COLLECT_LEADS_COMPLETE, "opened", 1});
    reportSection(AnalyticsConstants::COLLECT_LEADS_COMPLETE);
}

Ref<BaseView> CollectLeadsCompletePopup::buildContent() {
    const auto content = makeLeadContent(text("CAPTION_LABEL"), CAPTION_SIZE);
    addLabel(*content, DESCRIPTION_BOX, DESCRIPTION_STYLE, text("DESCRIPTION_LABEL"));
    addApprovingMascot(*content, MASCOT_FEET, MASCOT_SCALE, Mirrored::No);
    addLeadButton(*content, text("SUBMIT_BTN_LABEL"), {this, &CollectLeadsCompletePopup::handleCloseButtonClick});
    return content;
}

void CollectLeadsCompletePopup::destroy() {
    // The message is marked before the callback runs, so the callback's work comes after the
    // marking.
    markMessageShown(m_data);
    m_closeCallback();
}

} // namespace vq
