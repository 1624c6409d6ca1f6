/*
 * Posts the lead to the capture address and, once that succeeds, posts the offer's ids to the
 * tracker; the completion callback waits for both.
 */
#include "social/leads/LocalActionSendFenwrayLead.h"

#include "core/stats/Report.h"
#include "runtime/base/Json.h"
#include "runtime/net/Http.h"
#include "social/leads/LeadSettings.h"

namespace vq {

namespace {

Form formOf(const Value& record) {
    Form form;
    for (const auto& [name, value] : record.entries())
        form.push_back({name, value.toText()});
    return form;
}

void reportLead(const Value& userData) {
    // Working on a clone keeps "publicid" in the caller's record while leaving it out of the
    // report.
    const Value reported = userData.clone();
    reported.remove("publicid");
    reportWebEvent({AnalyticsConstants::GAME_ACTIONS, AnalyticsConstants::COLLECT_LEADS, toJson(reported), 1});
}

} // namespace

LocalActionSendFenwrayLead::LocalActionSendFenwrayLead(const Value& userData, const Task& complete,
                                                       const ErrorCallback& error)
    : m_complete(complete), m_error(error) {
    httpPost(LeadSettings::get(LeadSettings::CAPTURE_URL) + "/modules/Webforms/capture.php", formOf(userData),
             held(this, &LocalActionSendFenwrayLead::notifyTracker), m_error);
    // The report does not wait for the post's result, so a lead that fails to arrive is reported
    // too.
    reportLead(userData);
}

void LocalActionSendFenwrayLead::notifyTracker() {
    const Form ids{{"offer_id", LeadSettings::get(LeadSettings::OFFER_ID)},
                   {"aff_id", LeadSettings::get(LeadSettings::AFF_ID)},
                   {"url_id", LeadSettings::get(LeadSettings::URL_ID)}};
    httpPost(LeadSettings::get(LeadSettings::TRACKER_URL) + "/aff_c", ids, held(this, [this] { m_complete(); }),
             held(this, &LocalActionSendFenwrayLead::handleTrackerError));
}

void LocalActionSendFenwrayLead::handleTrackerError(const Error& error) {
    // The separate type lets the caller tell this failure, which comes after the lead was
    // captured, from a failed capture, whose error is passed on unchanged.
    m_error(TrackerError(error.message(), error.errorID()));
}

} // namespace vq
