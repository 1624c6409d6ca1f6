/*
 * Carries out one command of the page: a graph query, a dialog, a post, a purchase or a notice to
 * the root view. start() picks the branch by the command's name, and openDialog() narrows it by
 * action and method. Replies come back through the handlers to succeed() or fail(), which both
 * take the command out through endCall() and then deliver to it. The branches that call an outside
 * service clear the shell's deactivate flag just before the call, and endCall() sets it again.
 */
#include "data/commands/FBMobileBaseAction.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "core/Shell.h"
#include "core/bridges/Proxies.h"
#include "core/config/Config.h"
#include "data/model/Records.h"
#include "runtime/base/Json.h"
#include "runtime/device/DeviceServices.h"

#include <fmt/format.h>

namespace vq {

namespace {

constexpr const char* GENERAL_ERROR = "FB ACTION ERROR";

// The level is checked first, so that masking and writing out the data cost nothing when debug
// lines are off. The data is masked before it becomes text.
void trace(const std::string& step, const Value& data) {
    if (Logger::admits(Logger::DEBUG))
        Logger::debug("FBMobileBaseAction > " + step + " > " + toJson(Secrets::maskRecord(data)));
}

Error errorOf(const Value& failure) {
    // Both fields must be there: a failure with only a code becomes the general error, and its
    // code is dropped.
    if (failure.has("error_message") && failure.has("error_code"))
        return Error(failure["error_message"].toText(), failure["error_code"].toInt());
    return Error(GENERAL_ERROR);
}

/// The dialog names its recipients one by one, as "to[0]", "to[1]" and so on.
void gatherRecipients(const Value& answer) {
    // An answer with "to[0]" = "11" and "to[1]" = "12" gains "to" = ["11", "12"], and the numbered
    // entries stay. A value that is itself a list is spread into single recipients. Without
    // recipients the answer ends up with no "to" at all.
    const Value recipients = Value::list();
    for (const auto& [key, value] : answer.entries()) {
        if (!key.starts_with("to"))
            continue;
        for (const Value& recipient : value.isList() ? value.items() : std::vector{value})
            recipients.push(recipient);
    }
    answer.remove("to");
    if (recipients.size() > 0)
        answer.set("to", recipients);
}

void tellRootView(const std::string& type) {
    if (const auto mainView = Config::Instance().getValueFor(Config::KEY_MAIN_VIEW).as<EventDispatcher>())
        mainView->dispatchEvent(Event(type, Bubbles::Yes));
}

} // namespace

void FBMobileBaseAction::start() {
    const std::string name = m_command->command();
    const Value data = m_command->data();
    trace(name, data);
    if (name == JSbaseAction::COMMAND_API)
        query(data);
    else if (name == JSbaseAction::COMMAND_UI)
        openDialog(data);
    else if (name == Shell::REFRESH_PAGE || name == Shell::SHOW_ADV)
        tellRootView(name);
}

void FBMobileBaseAction::query(const Value& data) {
    GraphClient& client = *deviceServices().graph;
    const GraphHandler handler = held(this, &FBMobileBaseAction::handleGraphReply);
    const std::string method = data["method"].toText();
    // Cleared before the call and not after it: were a reply to come during the call, endCall()
    // would set the flag, and clearing it afterwards would undo that.
    Shell::setNeedDeactivate(false);
    if (method == "fql.multiquery")
        client.fqlMultiQuery(textsOf(data["queries"]), handler);
    else if (method == "fql.query")
        client.fqlQuery(data["query"].toText(), handler);
    else
        client.api(method, data["query"], handler);
}

// The order of the tests counts. A purchase is known by its action, whatever its method. The exact
// "feed" must come before the search for "feed" within the method, or it would be posted without a
// dialog: "feed" opens the dialog, while "me/feed" goes to post().
void FBMobileBaseAction::openDialog(const Value& data) {
    const std::string method = data["method"].toText();
    if (data["action"] == "purchaseitem")
        purchase(data);
    else if (method == "feed")
        openFeedDialog(data);
    else if (method.find("feed") != std::string::npos)
        post(data);
    else if (method == "apprequests")
        openRequestDialog(data);
}

void FBMobileBaseAction::purchase(const Value& data) {
    // A store that has not started would never answer.
    const auto store = MobileStoreProxy::store();
    if (!store || !store->inited()) {
        fail(Error(GENERAL_ERROR));
        return;
    }
    Shell::setNeedDeactivate(false);
    store->purchaseItem(data["appleProductId"].toText(), held(this, &FBMobileBaseAction::succeed),
                        held(this, &FBMobileBaseAction::handlePurchaseError));
}

void FBMobileBaseAction::openFeedDialog(const Value& data) {
    const auto bridge = FacebookProxy::bridge();
    if (!bridge)
        return;
    Shell::setNeedDeactivate(false);
    bridge->postFeedFacebook({.name = data["name"].toText(),
                              .caption = data["caption"].toText(),
                              .message = data["message"].toText(),
                              .description = data["description"].toText(),
                              .link = data["link"].toText(),
                              .picture = data["picture"].toText()});
    endCall(); // This dialog never answers.
}

void FBMobileBaseAction::post(const Value& data) {
    // Works on a copy, since "method" is no field of the post but is still read from the original
    // below as the place to post to.
    const Value fields = data.clone();
    fields.remove("method");
    Shell::setNeedDeactivate(false);
    deviceServices().graph->postData(data["method"].toText(), fields,
                                     held(this, &FBMobileBaseAction::handleGraphReply));
}

void FBMobileBaseAction::openRequestDialog(const Value& data) {
    // Without a login the bridge opens nothing and answers nobody.
    const auto bridge = FacebookProxy::bridge();
    if (!bridge || !bridge->inited() || !bridge->checkLoggedInFacebook())
        return;
    AppRequest request;
    request.message = data["message"].toText();
    request.title = "Velquist";
    // The dialog takes its recipients as one text, so "11" and "12" become "11,12".
    request.to = fmt::to_string(fmt::join(textsOf(data["to"]), ","));
    request.filters = "app_non_users";
    request.frictionless = true;
    Shell::setNeedDeactivate(false);
    bridge->graphRequest(request, held(this, &FBMobileBaseAction::handleRequestDialog),
                         held(this, &FBMobileBaseAction::handleRequestDialogError));
}

// The result alone decides: the failure is looked at only when the result is empty.
void FBMobileBaseAction::handleGraphReply(const Value& result, const Value& failure) {
    if (result) {
        trace("RESULT", result);
        succeed(result);
    } else {
        trace("FAIL", failure);
        fail(errorOf(failure));
    }
}

void FBMobileBaseAction::handleRequestDialog(const Value& json) {
    // Text that cannot be parsed becomes an empty value, and so does anything that is not a
    // record. The command then still gets a result, not an error.
    const Value answer = parseJson(json.toText()).value_or(Value());
    gatherRecipients(answer);
    succeed(answer.isRecord() ? answer : Value());
}

// A failed request dialog counts as an answer without content, so the command's error side does
// not hear of it.
void FBMobileBaseAction::handleRequestDialogError() {
    succeed({});
}

// The store's own notice goes on as it is, since its text says why.
void FBMobileBaseAction::handlePurchaseError(const Error& error) {
    fail(error);
}

// A second answer finds the command already taken and delivers nothing. The same holds for fail().
void FBMobileBaseAction::succeed(const Value& result) {
    if (const auto command = endCall())
        command->deliverResult(result);
}

void FBMobileBaseAction::fail(const Error& error) {
    if (const auto command = endCall())
        command->deliverError(error);
}

// This comes before the callbacks, since one of them may open the next dialog and clear the flag again.
Ref<JSbaseAction> FBMobileBaseAction::endCall() {
    Shell::setNeedDeactivate(true);
    // Empties m_command before any callback runs, which is what limits a command to one answer.
    // start() reads m_command without a check, so it must not run after this.
    return std::exchange(m_command, nullptr);
}

} // namespace vq
