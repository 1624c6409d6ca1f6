/*
 * Checks the form that collects a player's phone number: which numbers it takes, how country and
 * dialling code follow each other, and where the number goes. An A/B setting picks one of two
 * routes. With it off, the form sends a capture request, then the trackers, and ends in thanks or
 * an alert; with it on, the number is formatted and reported and the form closes without waiting.
 * On both routes the popup's callback, or the next promotion in the chain, has to get its turn in
 * the end.
 */
#include "data/model/ABTestModel.h"
#include "data/model/UserModel.h"
#include "social/leads/Countries.h"
#include "social/leads/NewCollectLeadsComboBox.h"
#include "social/leads/NewCollectLeadsPhoneForm.h"
#include "social/leads/NewCollectLeadsPopup.h"
#include "support/SocialTest.h"
#include "ui/controls/List.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* CAPTURE = "/modules/Webforms/capture.php";

class Leads : public SocialTest {
protected:
    // The locale must be set before the popup is made, since it decides the country the form
    // starts with: en_GB gives United Kingdom and 44.
    void openForm(const std::string& locale = "en_GB") {
        UserModel::current()->locale = locale;
        run([this] { openPopup(make<NewCollectLeadsPopup>(nullptr, detached([this] { ++callbackRuns; }))); });
    }
    NewCollectLeadsPhoneForm& form() { return *find<NewCollectLeadsPhoneForm>(top()); }
    std::string country() { return find<NewCollectLeadsComboBox>(top())->text() + " " + form().countryCodeText(); }
    // The new text replaces what the field held: 00 entered after 7 reads as 00, not 700.
    void enter(std::string_view field, std::string_view text) {
        tap(top(), field);
        type(text);
    }
    // A tap on a label takes the focus off the field, so that a typed code takes effect and an
    // open country list closes.
    void leaveField() { tapText(top(), "Your country"); }
    void submit(std::string_view phone) {
        enter("phoneField", phone);
        choose("submitButton");
    }
    // Filters a copy of the log and keeps the order of sending, so a test may index the result:
    // the capture first, then the trackers.
    std::vector<HttpRequest> leadRequests() const {
        std::vector<HttpRequest> requests = httpLog;
        std::erase_if(requests, [](const HttpRequest& each) {
            return each.path() != CAPTURE && each.path() != "/aff_c" && each.path() != "/GLg";
        });
        return requests;
    }

    int callbackRuns = 0;
};

TEST_F(Leads, AShortNumberIsRefusedAndAGoodOneIsCapturedTrackedAndThanked) {
    play({.layout = Layout::Web});
    openForm();
    EXPECT_EQ(country(), "United Kingdom 44");
    // Without the letter this leaves five digits, one fewer than the 123456 that later tests get
    // through. The second press finds the prompt in the field, which must not pass for a number.
    submit("12a345");
    choose("submitButton");
    EXPECT_EQ(form().phoneText(), "Please add your phone number");
    EXPECT_THAT(leadRequests(), IsEmpty());

    submit("7700900123");
    const std::vector<HttpRequest> requests = leadRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].url, std::string(StandinLink::URL) + CAPTURE);
    const UserModel& player = *UserModel::current();
    // The phone is the code 44 followed by 770090012, as only nine of the ten digits typed are
    // kept.
    EXPECT_EQ(requests[0].body, encodeForm({{"publicid", "standin"},
                                            {"name", "Leads From Velquist"},
                                            {"firstname", "Robin"},
                                            {"lastname", "Sterling"},
                                            {"phone", "44770090012"},
                                            {"email", player.email},
                                            {"country", "GB"},
                                            {"website", player.profileURL},
                                            {"company", "Velquist"}}));
    EXPECT_EQ(requests[1].body, "offer_id=1&aff_id=2&url_id=3");
    EXPECT_EQ(requests[2].method, HttpRequest::Method::Get);
    const Value reported = json(analytics().all(Service::Web, "Collect leads").at(0)["label"].toText());
    EXPECT_EQ(reported["phone"], "44770090012");
    EXPECT_FALSE(reported.has("publicid"));

    EXPECT_THAT(openPopups(), ElementsAre("CollectLeadsCompletePopup"));
    // The thanks still belong to the form, so the callback waits until they are dismissed.
    EXPECT_EQ(callbackRuns, 0);
    choose("submitButton");
    EXPECT_THAT(openPopups(), IsEmpty());
    EXPECT_EQ(callbackRuns, 1);
}

TEST_F(Leads, AFailedCaptureIsNotThankedAndTheChainGoesOn) {
    serve(CAPTURE, HttpReply{.status = 500});
    playWithPromotions({.settings = {abTest("AB_TEST_COLLECT_LEADS_API", false)}}, {"leads_popup", "buy_coins"});
    submit("123456");
    // The alert lies over the next promotion, so the chain does not wait for it to close. After a
    // failed capture the trackers are not called, hence the single request.
    EXPECT_THAT(openPopups(), ElementsAre("PromotionBuyCoinsPopup", "Alert"));
    EXPECT_TRUE(shows(top(), "Connection Error"));
    EXPECT_TRUE(logged("The lead could not be sent"));
    EXPECT_EQ(leadRequests().size(), 1u);
    closeTop();
    closeTop();

    // Opened outside a chain, the form reports through its callback, which must run after a
    // failure too.
    openForm();
    submit("123456");
    EXPECT_EQ(callbackRuns, 1);
}

TEST_F(Leads, AFailedTrackerStillThanksAndTheThanksHoldTheChain) {
    serve("/aff_c", HttpReply{.status = 500});
    playWithPromotions({.settings = {abTest("AB_TEST_COLLECT_LEADS_API", false)}}, {"leads_popup", "buy_coins"});
    submit("123456");
    EXPECT_THAT(openPopups(), ElementsAre("CollectLeadsCompletePopup"));
    closeTop();
    EXPECT_THAT(openPopups(), ElementsAre("PromotionBuyCoinsPopup"));
}

TEST_F(Leads, AnAnswerFromBeforeALogoutOpensNothing) {
    play();
    openForm();
    // Only the lead is sent under the long latency. Back at zero, the new login need not wait, and
    // the last advance gives the old answer time to arrive in a session it does not belong to.
    server.setLatency(20s);
    submit("123456");
    server.setLatency(0s);
    goToBackground();
    returnToForeground();
    awaitLobby();
    advance(20s);
    EXPECT_THAT(openPopups(), IsEmpty());
}

TEST_F(Leads, ThePageGetsAFormattedNumberAndIsNotWaitedFor) {
    const auto lastNumber = [] {
        return json(analytics().all(Service::Web, "Collect leads").back()["label"].toText())["phoneNumber"];
    };
    for (const Layout layout : {Layout::Device, Layout::Web}) {
        restartClient();
        // The fixture lives through both rounds, so the count has to start over.
        callbackRuns = 0;
        playWithPromotions({.layout = layout, .settings = {abTest("AB_TEST_COLLECT_LEADS_API", true)}},
                           {"leads_popup", "buy_coins"});
        submit("1234567");
        // Twelve digits are cut into 2, 2 and 8. Code 1 and 1234567 are padded to 01 and
        // 0001234567, giving 01, 00 and 01234567. Below, 972 and 123456789 fill the twelve without
        // padding, so the cut runs through the code: 97, 21 and 23456789.
        EXPECT_EQ(lastNumber(), "+01-00-01234567");
        EXPECT_THAT(openPopups(), ElementsAre("PromotionBuyCoinsPopup"));

        openForm("he_IL");
        submit("123456789");
        advance(10s);
        EXPECT_EQ(lastNumber(), "+97-21-23456789");
        EXPECT_EQ(callbackRuns, 1);
        EXPECT_THAT(openPopups(), ElementsAre("PromotionBuyCoinsPopup"));
        EXPECT_THAT(leadRequests(), IsEmpty());
    }
}

TEST_F(Leads, TheCountryFollowsTheCode) {
    play();
    openForm("ru_RU");
    // Each step starts from the country the one before left. Russia and Kazakhstan share code 7:
    // it keeps Russia while that is selected, but finds Kazakhstan when coming from Canada. The
    // unknown 9999 leads back to Russia, the country of the locale.
    const std::pair<const char*, const char*> steps[] = {
        {"", "Russia 7"},    {"7", "Russia 7"},     {"00", "Antarctica 00"},
        {"10", "Canada 10"}, {"7", "Kazakhstan 7"}, {"9999", "Russia 7"},
    };
    for (const auto& [code, expected] : steps) {
        enter("codeField", code);
        leaveField();
        EXPECT_EQ(country(), expected) << code;
    }
    closeTop();
    openForm("en");
    EXPECT_EQ(country(), "United States 1");
    // The form is closed with the code empty and the field not left, and must still run its
    // callback, as the first form did.
    enter("codeField", "");
    closeTop();
    EXPECT_EQ(callbackRuns, 2);
}

TEST_F(Leads, TheCountryIsTypedAheadOrPickedFromTheList) {
    play();
    openForm();
    tap(top(), "mainField");
    // The list opens about 0.94 of the way down instead of at the top, since United Kingdom is
    // selected.
    EXPECT_NEAR(find<List>(top())->value(), 201.0 / 213, 1e-9);
    // The keys add up to one search text: u, un, united s. The x leads to no match and keeps the
    // last hit.
    for (const auto& [keys, expected] : {std::pair{"u", "Uganda 256"},
                                         {"n", "United Arab Emirates 971"},
                                         {"ited s", "United States 1"},
                                         {"x", "United States 1"}}) {
        type(keys);
        EXPECT_EQ(country(), expected);
    }
    leaveField();
    EXPECT_FALSE(find<List>(top()));
    // With the list closed, a key must no longer change the country.
    type("b");
    EXPECT_EQ(form().currentCountryID(), "US");

    // Typing alb only brings the neighbourhood into view, and the tap decides. The 213 is
    // Algeria's dialling code, not the size of the table.
    enter("mainField", "alb");
    tapText(top(), "Algeria");
    EXPECT_EQ(country(), "Algeria 213");
    EXPECT_FALSE(find<List>(top()));
}

TEST(Countries, AreSortedByCharacterCodeAndNumbered) {
    const Value table = makeCountryTable();
    ASSERT_EQ(table.size(), 213);
    EXPECT_EQ(table[0]["name"], "Afghanistan");
    EXPECT_EQ(table[212]["name"], "Zimbabwe");
    // The id must be in the table, as the iterator found is dereferenced unchecked. The local rows
    // keep the items alive while it is used.
    const auto indexOf = [&](const char* id) {
        const std::vector<Value> rows = table.items();
        return (*std::ranges::find(rows, Value(id), [](const Value& row) { return row["codeID"]; }))["index"].toInt();
    };
    // Réunion comes after Rwanda because é has a higher character code than w, where a dictionary
    // would put it first.
    EXPECT_EQ(indexOf("RE"), indexOf("RW") + 1);
}

} // namespace

} // namespace vq
