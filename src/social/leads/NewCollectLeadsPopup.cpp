/*
 * Builds the popup around the phone form, checks the number on submit, sends it by one of two
 * routes and closes. An A/B test picks the texts with their font sizes, and another picks the
 * route: the web page or the capture form. The message and the close callback are the state to
 * watch. On the capture route they move into the answer's handlers before the popup closes;
 * otherwise the popup settles them itself, in handleCloseButtonClick and destroy.
 */
#include "social/leads/NewCollectLeadsPopup.h"

#include "core/Logger.h"
#include "core/stats/Report.h"
#include "core/text/Lexicon.h"
#include "data/commands/PageCommands.h"
#include "data/model/ABTestModel.h"
#include "data/model/UserModel.h"
#include "social/SocialViews.h"
#include "social/leads/CollectLeadsCompletePopup.h"
#include "social/leads/LeadSettings.h"
#include "social/leads/LeadViews.h"
#include "social/leads/LocalActionSendFenwrayLead.h"
#include "social/leads/NewCollectLeadsPhoneForm.h"
#include "ui/popups/AlertManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace vq {

namespace {

struct Wording {
    const char* group;
    double captionSize;
    double promotionSize;
};

constexpr Wording WORDING_A{"CollectLeadsPopup.GroupA.", 85, 27};
constexpr Wording WORDING_B{"CollectLeadsPopup.GroupB.", 79, 35};

constexpr Rect DESCRIPTION_BOX{40, 122, 606, 58};
constexpr Rect PROMOTION_BOX{40, 180, 606, 50};
constexpr uint32_t PROMOTION_COLOR = 0xA4EE58;
constexpr Point MASCOT_FEET{584, 474};
constexpr double MASCOT_SCALE = 0.65;
constexpr PopupPlacement THANKS_PLACEMENT{.xCenterOffset = 10};

constexpr size_t MIN_PHONE_DIGITS = 6;
constexpr size_t MAX_PHONE_DIGITS = 14;
constexpr size_t PAGE_NUMBER_DIGITS = 12;

// The font sizes belong to the texts of their group, so both come from the same test.
const Wording& wording() {
    return ABTestModel::instance().test(ABTestModel::AB_TEST_COLLECT_LEADS_TEXTS) ? WORDING_A : WORDING_B;
}

// Takes 6 to 14 digits and nothing else. A complaint still standing in the phone field fails here,
// so pressing the button again only shows it anew.
bool isPhoneNumber(const std::string& text) {
    return text.size() >= MIN_PHONE_DIGITS && text.size() <= MAX_PHONE_DIGITS &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

/// "+NN-NN-NNNNNNNN", with zeros between the code and the number.
std::string formatForPage(const std::string& code, const std::string& phone) {
    // A code of one digit gets a leading zero, "1" becoming "01", so that it fills the first
    // group.
    std::string digits = fmt::format("{:0>2}", code);
    // Fills up to 12 digits in all: code "1" and phone "234567" give "01", then "010000", then
    // "010000234567", and so "+01-00-00234567". The inner min keeps the unsigned subtraction from
    // wrapping when a phone has more than 12 digits, and the max keeps resize from cutting the
    // code short. With at least 12 digits, each substr below starts within the string.
    digits.resize(std::max(digits.size(), PAGE_NUMBER_DIGITS - std::min(phone.size(), PAGE_NUMBER_DIGITS)), '0');
    digits += phone;
    return fmt::format("+{}-{}-{}", digits.substr(0, 2), digits.substr(2, 2), digits.substr(4));
}

void thank(const Ref<PromotionMessageVO>& message, const Task& closeCallback) {
    openPopup(make<CollectLeadsCompletePopup>(message, closeCallback), Capture::No, THANKS_PLACEMENT);
}

// The alert comes last, so that it lies above whatever the chain opens next.
void apologize(const Error& error, const Ref<PromotionMessageVO>& message, const Task& closeCallback) {
    Logger::error("The lead could not be sent: " + error.message());
    markMessageShown(message);
    closeCallback();
    AlertManager::shared().showAlert(AnalyticsConstants::CONNECTION_ERROR,
                                     Lexicon::get("CollectLeadsPopup.SEND_FAILED_LABEL"), Alert::CLOSE);
}

} // namespace

NewCollectLeadsPopup::NewCollectLeadsPopup(Ref<PromotionMessageVO> data, const Task& closeCallback)
    : lexiconGroup(wording().group), m_data(std::move(data)), m_closeCallback(closeCallback) {
    buildFrame(buildContent(), {.title = Lexicon::get(lexiconGroup + "TITLE_LABEL"), .gap = LEAD_FRAME_GAP});
    reportSection(AnalyticsConstants::COLLECT_LEADS);
}

Ref<BaseView> NewCollectLeadsPopup::buildContent() {
    const auto content = makeLeadContent(Lexicon::get(lexiconGroup + "CAPTION_LABEL"), wording().captionSize);
    addLabel(*content, DESCRIPTION_BOX, {.size = 20, .align = TextAlign::Center, .stroke = 3, .wraps = true})
        ->setHtmlText(Lexicon::get("CollectLeadsPopup.DESCRIPTION_LABEL"));
    addLabel(*content, PROMOTION_BOX,
             {.size = wording().promotionSize, .color = PROMOTION_COLOR, .align = TextAlign::Center, .stroke = 5},
             Lexicon::get(lexiconGroup + "PROMOTIONAL_LABEL"));
    addApprovingMascot(*content, MASCOT_FEET, MASCOT_SCALE, Mirrored::Yes);
    addLeadButton(*content, Lexicon::get(lexiconGroup + "SUBMIT_BTN_LABEL"), {this, &NewCollectLeadsPopup::submit});
    // Added last, so that the open country list lies above the button and the mascot.
    m_form = content->addChild(make<NewCollectLeadsPhoneForm>());
    return content;
}

void NewCollectLeadsPopup::submit() {
    if (!isPhoneNumber(m_form->phoneText())) {
        m_form->showMessage("Please add your phone number");
        return;
    }
    if (ABTestModel::instance().test(ABTestModel::AB_TEST_COLLECT_LEADS_API))
        sendToPage();
    else
        sendToCaptureForm();
    // Closing must follow the sending, which reads parent() and, on the capture route, takes the
    // callback away before it would run here.
    handleCloseButtonClick();
}

Value NewCollectLeadsPopup::getFormData() const {
    const Ref<UserModel> player = UserModel::current();
    // The phone is the code and the number run together, without a plus: "1" and "234567" give
    // "1234567".
    return Value::record({{"publicid", LeadSettings::get(LeadSettings::PUBLIC_ID)},
                          {"name", "Leads From Velquist"},
                          {"firstname", player->firstName},
                          {"lastname", player->lastName},
                          {"phone", m_form->countryCodeText() + m_form->phoneText()},
                          {"email", player->email},
                          {"country", m_form->currentCountryID()},
                          {"website", player->profileURL},
                          {"company", "Velquist"}});
}

// The message and the callback pass to the answer. That outlives this popup, but not the popup layer of this login.
void NewCollectLeadsPopup::sendToCaptureForm() {
    // With null left in m_data, destroy() has no message to mark, and with an empty callback the
    // closing runs nothing of the caller's. Both now wait for the answer.
    const Ref<PromotionMessageVO> message = std::exchange(m_data, nullptr);
    const Task closeCallback = std::exchange(m_closeCallback, {});
    const auto handleError = [message, closeCallback](const Error& error) {
        // The lead has arrived when only the tracker failed, so the player gets the thanks and not
        // the alert.
        if (dynamic_cast<const LocalActionSendFenwrayLead::TrackerError*>(&error))
            thank(message, closeCallback);
        else
            apologize(error, message, closeCallback);
    };
    make<LocalActionSendFenwrayLead>(getFormData(), Task{parent(), [=] { thank(message, closeCallback); }},
                                     ErrorCallback{parent(), handleError});
}

// No page may ever answer, so the message and the callback stay with this popup.
void NewCollectLeadsPopup::sendToPage() const {
    if (m_form->countryCodeText().empty())
        return;
    // Success and failure show the same thanks. They get no message and no callback, since this
    // popup settles its own as it closes.
    const auto handleAnswer = [] { thank(nullptr, {}); };
    make<JSActionSendLead>(formatForPage(m_form->countryCodeText(), m_form->phoneText()), m_form->currentCountryID(),
                           Callback{parent(), handleAnswer}, ErrorCallback{parent(), handleAnswer});
}

void NewCollectLeadsPopup::handleCloseButtonClick() {
    m_form->dispose();
    PopupBase::handleCloseButtonClick();
    // The member is emptied before the call, so a second close cannot run the callback again.
    // After the capture route it is empty already, so an empty Task must be callable.
    std::exchange(m_closeCallback, {})();
}

void NewCollectLeadsPopup::destroy() {
    // Marks the message if the popup still holds it, which covers closing without a lead as well
    // as the page route.
    markMessageShown(m_data);
}

} // namespace vq
