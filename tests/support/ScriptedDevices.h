/*
 * Gives a test in-process devices for the social network, its graph queries and the store.
 * Requests from the client are only appended to public vectors, so a test reads there what was
 * asked and in what order. Answers travel back by two routes: the social and billing devices
 * dispatch notices to whoever listens, while the graph device keeps the caller's handler inside
 * the recorded call for the test to invoke. State such as `supported` or `loggedIn` changes only
 * when the test writes it.
 */
#pragma once

#include "runtime/device/DeviceServices.h"

namespace vq {

// Device services that note what they are asked and answer only when the test says so.

class ScriptedSocial : public SocialExtension {
public:
    bool supported = true;
    bool loggedIn = false;
    std::string token = "social-access-token";
    /// Such as "login email" and "graph me".
    std::vector<std::string> calls;
    std::vector<FeedPost> feedPosts;
    std::vector<AppRequest> appRequests;

    // Sends the notice synchronously from the test's own call; `details` may be left out for types
    // that carry nothing.
    void notify(const char* type, const SocialNotice::Details& details = {}) {
        dispatchEvent(SocialNotice(type, details));
    }
    void finishRequestDialog(const std::string& json) {
        notify(SocialNotice::DIALOG_FINISHED, {.dialogType = SocialNotice::REQUEST_DIALOG, .json = json});
    }

    bool isSupported() const override { return supported; }
    bool supportsFacebook() const override { return true; }
    void init(const std::string& appId, const std::string&) override { calls.push_back("init " + appId); }
    void publishInstall() override { calls.push_back("publishInstall"); }
    bool isAuthenticated() const override { return loggedIn; }
    std::string accessToken() const override { return token; }
    double accessExpiry() const override { return 5000; }
    // Leaves `loggedIn` and `token` alone, as `logout` does. A test that wants the login to
    // succeed sets them and sends the matching notice itself.
    void login(const std::string& permissions) override { calls.push_back("login " + permissions); }
    void logout() override { calls.push_back("logout"); }
    // Only the path is noted, so the parameters cannot be checked through `calls`.
    void requestGraph(const std::string& path, const Value&) override { calls.push_back("graph " + path); }
    void showFeedDialog(const FeedPost& post) override { feedPosts.push_back(post); }
    void showRequestDialog(const AppRequest& request) override { appRequests.push_back(request); }
};

class ScriptedGraph : public GraphClient {
public:
    struct Call {
        /// "fql.query", "fql.multiquery", or the path of another call.
        std::string method;
        /// The query text, the list of them, or the call's record.
        Value argument;
        /// `calls.back().answer(result, nullptr)`
        GraphHandler answer;
    };

    std::vector<Call> calls;

    // All four entry points end in `api`, so `calls` holds queries, plain calls and posts together
    // in the order they were made.
    void fqlQuery(const std::string& query, const GraphHandler& handler) override { api("fql.query", query, handler); }
    void fqlMultiQuery(const std::vector<std::string>& queries, const GraphHandler& handler) override {
        // Each query string becomes a `Value`, and `argument` lists them in the order given.
        api("fql.multiquery", Value::listOf({queries.begin(), queries.end()}), handler);
    }
    void api(const std::string& path, const Value& parameters, const GraphHandler& handler) override {
        calls.push_back({path, parameters, handler});
    }
    void postData(const std::string& path, const Value& data, const GraphHandler& handler) override {
        // Recorded just like a plain call: a post and an `api` call to the same path cannot be
        // told apart in `calls`.
        api(path, data, handler);
    }
};

class ScriptedBilling : public BillingExtension {
public:
    bool supported = true;
    /// Such as "purchase coins_1", "inventory" and "consume coins_1".
    std::vector<std::string> calls;

    // One purchase in the form that both `succeedPurchase` and `answerInventory` put under
    // "purchases".
    static Value purchase(const std::string& itemId, const std::string& orderId) {
        return Value::record({{"itemId", itemId}, {"orderId", orderId}});
    }

    void notify(const char* type, const Value& data = Value::record()) { dispatchEvent(BillingNotice(type, data)); }
    void succeedPurchase(const std::string& itemId, const std::string& orderId) {
        notify(BillingNotice::PURCHASE_SUCCEEDED,
               Value::record({{"purchases", Value::list({purchase(itemId, orderId)})}}));
    }
    void failPurchase(const std::string& itemId, int errorID) {
        notify(BillingNotice::PURCHASE_FAILED,
               Value::record({{"errorID", errorID}, {"text", "Refused"}, {"itemId", itemId}}));
    }
    // An empty list stands for an inventory that loaded but holds nothing, which differs from no
    // answer at all.
    void answerInventory(std::initializer_list<Value> purchases) {
        notify(BillingNotice::INVENTORY_LOADED, Value::record({{"purchases", Value::list(purchases)}}));
    }

    bool isSupported() const override { return supported; }
    void startService(const std::string& publicKey) override { calls.push_back("start " + publicKey); }
    void purchaseItem(const std::string& itemId) override { calls.push_back("purchase " + itemId); }
    void loadInventory() override { calls.push_back("inventory"); }
    void consumeItem(const std::string& itemId) override { calls.push_back("consume " + itemId); }
};

} // namespace vq
