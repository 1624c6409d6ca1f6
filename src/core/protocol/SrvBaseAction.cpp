/*
 * Carries each request through its life: `start` leads to `send`, which posts the envelope, and
 * then a reply, a transport failure, a time-out or the end of the login leads to a callback. The
 * token, the login count and the list of requests sent are shared by all requests. The handlers
 * that the line or the clock calls ask `dropIfLoginEnded` first, then close the exchange, and call
 * back last. Since a callback may send the same request again, nothing after it may touch the
 * request's exchange or state.
 */
#include "core/protocol/SrvBaseAction.h"

#include "core/Logger.h"
#include "core/Secrets.h"
#include "core/text/StringUtils.h"
#include "runtime/base/ClassName.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Json.h"
#include "runtime/net/Http.h"

#include <algorithm>

namespace vq {

namespace {

// The names that `setState` accepts. A new state must be added here too, or setting it throws.
constexpr std::array<std::string_view, 6> STATES{STATE_INIT,  STATE_BUSY,     STATE_SUCCESS,
                                                 STATE_ERROR, STATE_DISPOSED, STATE_CANCELED};

/// How many requests sent are kept before those no longer in flight are let go.
constexpr std::size_t PRUNED_AT = 64;

// The address is copied into a request as it is made, while the token and the counts are read as
// it is sent.
struct Gateway {
    std::string url;
    std::string authToken;
    double tokenExpTime = 0;
    int loginGeneration = 0;
    int sendCount = 0;
    bool logErrors = false;
    bool logRequest = false;
    /// The requests that went out, while they may still be in flight.
    std::vector<Weak<SrvBaseAction>> sent;
};

Gateway& gateway() {
    return global<Gateway>();
}

} // namespace

void SrvBaseAction::setGatewayURL(const std::string& url) {
    gateway().url = url;
}

std::string SrvBaseAction::authToken() {
    return gateway().authToken;
}

void SrvBaseAction::setAuthToken(const std::string& token) {
    Secrets::add(token);
    // A token given where there was none begins a login too: what was asked while nobody was logged in is of none.
    const bool endsLogin = token != gateway().authToken;
    // The count has to rise before the requests are ended, since they are found by comparing with
    // it. With the count at 3, a request in flight holds 3; a new token makes it 4, and the two
    // differ. Setting the same token again ends nothing.
    if (endsLogin)
        ++gateway().loginGeneration;
    gateway().authToken = token;
    if (endsLogin)
        endRequestsOfEndedLogin();
}

void SrvBaseAction::endRequestsOfEndedLogin() {
    std::vector<Weak<SrvBaseAction>>& sent = gateway().sent;
    std::erase_if(sent, [](const Weak<SrvBaseAction>& request) { return !request || !request->isBusy(); });
    // Each owner hears in a turn of its own, after whoever ended the login has done so, and not inside its handler.
    for (const Weak<SrvBaseAction>& request : sent) {
        // Two changes of token in one turn schedule a request twice. The second call finds it no
        // longer busy, or sent anew in the present login, and returns.
        if (request->m_loginGeneration != loginGeneration())
            loop().schedule(loop().now(), held(request.get(), &SrvBaseAction::endWithLogin));
    }
}

bool SrvBaseAction::isUnsentOrEnded(const Error& error) {
    // A refusal by the server may carry any number as its code, so the type is checked as well as
    // the id.
    return !SrvBaseActionError::from(error) &&
           (error.errorID() == ERROR_NOT_SENT || error.errorID() == ERROR_LOGIN_ENDED);
}

int SrvBaseAction::loginGeneration() {
    return gateway().loginGeneration;
}

int SrvBaseAction::sendCount() {
    return gateway().sendCount;
}

void SrvBaseAction::setTokenExpTime(double time) {
    gateway().tokenExpTime = time;
}

bool SrvBaseAction::logErrors() {
    return gateway().logErrors;
}

void SrvBaseAction::setLogErrors(bool logErrors) {
    gateway().logErrors = logErrors;
}

bool SrvBaseAction::logRequest() {
    return gateway().logRequest;
}

void SrvBaseAction::setLogRequest(bool logRequest) {
    gateway().logRequest = logRequest;
}

SrvBaseAction::SrvBaseAction(int requestType, int contentType, const Value& data, const Callback& successCB,
                             const ErrorCallback& errorCB, int timeoutInSeconds, Lazy lazy)
    : m_gatewayURL(gateway().url),
      m_successCB(successCB),
      m_errorCB(errorCB),
      m_timeout(timeoutInSeconds),
      m_lazy(lazy) {
    // The address must be set before the first request is made; setting it later does not reach
    // requests that exist.
    if (m_gatewayURL.empty())
        throw Error("need to set server's base url gateway use BaseAction.gatewayURL='http://..'");
    m_envelope = Value::record({{KEY_REQUEST_TYPE, requestType},
                                {KEY_CONTENT_TYPE, contentType},
                                {KEY_RESPONSE_TYPE, REQUEST_RESPONSE_TYPE_SYNC},
                                {KEY_REQUEST_DATA_OBJECT, data}});
}

SrvBaseAction::~SrvBaseAction() = default;

void SrvBaseAction::start() {
    if (m_lazy == Lazy::No)
        send();
}

std::string SrvBaseAction::type() const {
    return classNameOf(*this);
}

void SrvBaseAction::setState(std::string_view state) {
    if (std::ranges::count(STATES, state) == 0)
        throw Error("State not allowed");
    // Disposed is final: a later change is ignored without an error, so `cancel` leaves a disposed
    // request disposed.
    if (!isDisposed())
        m_state = state;
}

void SrvBaseAction::shareSending(const SrvBaseAction& batch, SrvBaseAction& member) {
    member.m_loginGeneration = batch.m_loginGeneration;
    member.m_sendNumber = batch.m_sendNumber;
}

bool SrvBaseAction::needsSession() const {
    const Value type = m_envelope[KEY_REQUEST_TYPE];
    return !type.looselyEquals(REQUEST_TYPE_AUTH) && !type.looselyEquals(REQUESET_TYPE_MOCKUP_AUTH);
}

void SrvBaseAction::send() {
    if (isDisposed())
        return;
    // Ends what an earlier sending left behind: its exchange, its time-out or pending refusal, and
    // its pending error. A request thus has one exchange at most.
    cancel();
    // The request's own token goes before the shared one, so such a request goes out even while
    // nobody is logged in.
    const std::string token = m_ownToken.empty() ? authToken() : m_ownToken;
    if (needsSession() && token.empty()) {
        // The server would refuse it, and whoever made it belongs to a login that has ended or not yet begun. It hears
        // so a turn later, once `make` has given it the request; sending again or cancelling calls that off.
        return refuseUnsent("nobody is logged in");
    }
    m_loginGeneration = loginGeneration();
    // Raised before it is taken, so the first request gets 1 and 0 stays free for one never sent.
    m_sendNumber = ++gateway().sendCount;
    m_sentAt = loop().now();
    setState(STATE_BUSY);
    // Idle entries go only once the list is long: of 64 entries with 4 busy, 4 stay and this one
    // makes 5. If all 64 are busy the list grows past the mark. A request sent again may stand
    // here twice.
    std::vector<Weak<SrvBaseAction>>& sent = gateway().sent;
    if (sent.size() >= PRUNED_AT)
        std::erase_if(sent, [](const Weak<SrvBaseAction>& request) { return !request || !request->isBusy(); });
    sent.emplace_back(this);
    traceRequest();

    Form form{{POST_ARGUMENT_NAME, toJson(m_envelope)}};
    if (!token.empty())
        form.push_back({KEY_AUTH_TOKEN, token});
    m_exchange = httpPost(m_gatewayURL, form, {this, &SrvBaseAction::handleReply},
                          {this, &SrvBaseAction::handleTransportFailure}, m_timeout);
    // Through its time-out the loop holds the request for exactly as long as it is in flight.
    m_timeoutTicket = loop().schedule(loop().now() + m_timeout, held(this, &SrvBaseAction::handleTimeout));
}

void SrvBaseAction::cancel() {
    m_pendingError.reset();
    closeExchange();
    setState(STATE_INIT);
}

void SrvBaseAction::dispose() {
    closeExchange();
    m_successCB = nullptr;
    m_errorCB = nullptr;
    setState(STATE_DISPOSED);
}

// Also calls off a refusal not yet told, which waits under the same ticket. Both fields are
// emptied before the cancelling call is made, so a call that comes back here finds nothing left to
// close.
void SrvBaseAction::closeExchange() {
    if (m_timeoutTicket)
        loop().cancel(*std::exchange(m_timeoutTicket, std::nullopt));
    if (m_exchange)
        std::exchange(m_exchange, nullptr)->cancel();
}

bool SrvBaseAction::isFailure(const Value& reply) {
    return !reply.isRecord() || reply[KEY_RESPONSE_CODE].looselyEquals(REQUEST_CODE_ERROR);
}

Error SrvBaseAction::errorOf(const Value& reply) {
    const Value error = reply[KEY_ERROR_OBJECT];
    if (!error.isRecord())
        return Error("Malformed reply");
    return Error(error[KEY_ERROR_MESSAGE].toText(), error[KEY_ERROR_CODE].toInt());
}

bool SrvBaseAction::dropIfLoginEnded() {
    if (m_loginGeneration == loginGeneration())
        return false;
    // Closed before the error callback runs: that callback may send the request again, and closing
    // afterwards would cut off the new exchange.
    closeExchange();
    endWithLogin();
    Logger::debug(StringUtils::substitute("[SERVER RESPONSE] [{0}] dropped: its login has ended", type()));
    return true;
}

// Its exchange stays open: the line carries it as it would have, and whatever comes back is dropped.
void SrvBaseAction::endWithLogin() {
    if (!isBusy() || m_loginGeneration == loginGeneration())
        return;
    // The state changes before the callback, so that the other path to this ending, the scheduled
    // turn or a late reply, finds the request no longer busy and stays silent.
    setState(STATE_CANCELED);
    Logger::debug(StringUtils::substitute("[SERVER REQUEST] [{0}] ended with its login", type()));
    m_errorCB(Error("Its login has ended", ERROR_LOGIN_ENDED));
}

void SrvBaseAction::refuseUnsent(const std::string& reason) {
    cancel();
    Logger::debug(StringUtils::substitute("[SERVER REQUEST] [{0}] not sent: {1}", type(), reason));
    // Kept in the time-out's place, so whatever closes an exchange calls the refusal off as well.
    m_timeoutTicket = loop().schedule(loop().now(), held(this, [this, reason] { handleNotSent(reason); }));
}

void SrvBaseAction::handleNotSent(const std::string& reason) {
    // This ticket has run. It is forgotten first, so that sending again from the callback does not
    // try to cancel it.
    m_timeoutTicket.reset();
    setState(STATE_ERROR);
    m_errorCB(Error("Not sent: " + reason, ERROR_NOT_SENT));
}

void SrvBaseAction::handleReply(const std::string& body) {
    if (dropIfLoginEnded())
        return;
    // Takes the time-out off too, so a request that was answered cannot time out afterwards.
    closeExchange();
    const std::optional<Value> reply = parseJson(body);
    if (!reply)
        return fail(Error("JSON mal formated"));
    if (isFailure(*reply))
        return handleFailureReply(*reply);

    // Set before the data is processed, so hooks and callbacks find the request no longer busy. If
    // processing gives no result, `fail` turns the state to error.
    setState(STATE_SUCCESS);
    const Value data = (*reply)[KEY_RESPONSE];
    // A null response becomes an empty record here; a batch hands its members their response as it
    // came.
    handleData(data.isNull() ? Value::record() : data);
}

void SrvBaseAction::handleFailureReply(const Value& reply) {
    const Error error = errorOf(reply);
    // Without an error record there is no code of the server to pass on, so the error stays a
    // plain one.
    if (!reply[KEY_ERROR_OBJECT].isRecord())
        return fail(error);
    SrvBaseActionError refusal(error.message(), error.errorID());
    refusal.requestData = m_envelope;
    fail(refusal);
}

void SrvBaseAction::handleData(const Value& data) {
    // The level is asked first, because masking and writing out a whole reply is wasted work when
    // the line is not logged.
    if (Logger::admits(Logger::DEBUG))
        Logger::debug(
            StringUtils::substitute("[SERVER RESPONSE] [{0}] {1}", type(), toJson(Secrets::maskRecord(data))));

    // The hook may leave a more exact error through `setPendingError` before it returns no result.
    // The next `send` clears it.
    if (const Value result = processDataOrNull(data))
        m_successCB(result);
    else
        fail(m_pendingError.value_or(Error("Error proccessing reqest")));
}

void SrvBaseAction::handleTransportFailure(const Error& error) {
    if (dropIfLoginEnded())
        return;
    closeExchange();
    fail(Error(error.message())); // Without its id, which callers would take for a code of the server.
}

void SrvBaseAction::handleTimeout() {
    if (dropIfLoginEnded())
        return;
    // Has to come before `fail`: it sets the state back to the initial one, and after the callback
    // it would cancel a request just sent again.
    cancel();
    fail(Error("Request Timeout reached"));
}

// The hook runs before the callback, which comes last because it may send or dispose the request.
void SrvBaseAction::fail(const Error& error) {
    setState(STATE_ERROR);
    if (logErrors())
        Logger::error(error.toString() + " action type : " + toString());
    processErrorOrNull(error);
    m_errorCB(error);
}

void SrvBaseAction::traceRequest() const {
    if (!Logger::admits(Logger::DEBUG))
        return;
    // Only the masked envelope is written; the token's form field is not part of the line.
    const Value fields = Value::record({{POST_ARGUMENT_NAME, toJson(Secrets::maskRecord(m_envelope))}});
    Logger::debug(StringUtils::substitute("[SERVER REQUEST] [{0}] {1}", type(), toJson(fields)));
    if (logRequest())
        Logger::debug(toString());
}

} // namespace vq
