#pragma once

#include "core/protocol/IAction.h"
#include "core/protocol/Protocol.h"
#include "core/protocol/SrvBaseActionError.h"
#include "runtime/base/Loop.h"

namespace vq {

class HttpExchange;

/// A lazy request waits until its creator, a batch or the polling engine sends it.
enum class Lazy { No, Yes };

/// The base of every request to the game server. Unless it is lazy, `make` sends it; it stays alive while in flight, so
/// nobody needs to hold it. Each sending ends in exactly one callback, unless it is cancelled or disposed first: it is
/// done (the success callback), refused (an error reply, or it was not sent at all), or ended with its login (the
/// login it was sent in is gone, and its reply, if one comes, is dropped). A request not sent, and one ended with its
/// login, reach the error callback with the errors below, and no error hook runs for them: the server said nothing.
class SrvBaseAction : public Object, public IAction {
public:
    static constexpr int DEFAULT_TIMEOUT_SECONDS = 200;
    /// The ids of the errors that no server gave: the request was not sent, which its error callback hears a turn
    /// later; or the login it was sent in ended before its answer, which it hears as the login ends.
    static constexpr int ERROR_NOT_SENT = -1;
    static constexpr int ERROR_LOGIN_ENDED = -2;

    /// Whether the request ended without a word of the server or a fault of the line: it was not sent (nobody was
    /// logged in, or the work it asks for is held), or its login ended first. Whoever waited on the request frees what
    /// waited and tells the player nothing: the session's end, or the work under way, says enough.
    static bool isUnsentOrEnded(const Error& error);

    /// Requests that were made earlier keep their address.
    static void setGatewayURL(const std::string& url);
    /// The session token; "" while there is none.
    static std::string authToken();
    /// Clearing or replacing a token ends its login: the requests in flight in it end with it, and their replies are
    /// dropped.
    static void setAuthToken(const std::string& token);
    /// Rises each time a login ends or begins.
    static int loginGeneration();
    /// Rises with each request that goes out. A request sent after another has a higher number than it.
    static int sendCount();
    static void setTokenExpTime(double time);
    static bool logErrors();
    static void setLogErrors(bool logErrors);
    static bool logRequest();
    static void setLogRequest(bool logRequest);

    /// Closes an exchange that is still in flight and starts a new one. A request that needs a session stays unsent
    /// while there is none.
    void send() override;
    /// For a session beside the player's, such as the account merge's: the request goes out with this token, and no
    /// other request ever does.
    void setOwnToken(const std::string& token) { m_ownToken = token; }
    /// No callback runs, and the request may be sent again.
    void cancel() override;
    /// Final: the request is never sent or answered again.
    void dispose() override;

    ErrorCallback errorCB() const override { return m_errorCB; }
    void setErrorCB(const ErrorCallback& callback) override { m_errorCB = callback; }
    Callback sucsessCB() const override { return m_successCB; }
    void setSucsessCB(const Callback& callback) override { m_successCB = callback; }

    /// One of the `STATE_` names.
    std::string state() const override { return m_state; }
    bool isBusy() const { return m_state == STATE_BUSY; }
    bool isDisposed() const { return m_state == STATE_DISPOSED; }
    /// Every request but a login is made inside one, with its session token.
    bool needsSession() const;
    /// The `sendCount` at its last sending, or at its batch's; 0 before.
    int sendNumber() const { return m_sendNumber; }
    /// When it last went out by itself; a batch's member keeps the moment of its own last sending.
    Milliseconds sentAt() const { return m_sentAt; }
    /// The whole envelope; the request's own data is under its key "requestData".
    Value requestData() const override { return m_envelope; }
    /// The class's own name, such as "SrvActionBuy". Not yet known inside a constructor.
    std::string type() const final;
    virtual std::string toString() const { return type(); }

    /// Shapes a reply's data and updates the models. A result that is not truthy fails the request.
    virtual Value processDataOrNull(const Value& data) { return data; }
    /// Sees every error before the error callback does.
    virtual void processErrorOrNull(const Error&) {}

protected:
    /// Throws when no gateway address is set.
    SrvBaseAction(int requestType, int contentType, const Value& data, const Callback& successCB = {},
                  const ErrorCallback& errorCB = {}, int timeoutInSeconds = DEFAULT_TIMEOUT_SECONDS,
                  Lazy lazy = Lazy::No);
    ~SrvBaseAction() override;

    /// Sends the request unless it is lazy; an override must call it.
    void start() override;
    void setState(std::string_view state);
    /// For a `start` that holds the request back, as the work ledger does: its error callback hears a turn later that
    /// it was not sent.
    void refuseUnsent(const std::string& reason);
    /// For `processDataOrNull`: what to report, in place of the general error, when it gives no result.
    void setPendingError(const Error& error) { m_pendingError = error; }
    /// A batch's member goes out with the batch, and belongs to the batch's sending and login.
    static void shareSending(const SrvBaseAction& batch, SrvBaseAction& member);

    /// Whether a reply record is an error reply, or no record at all.
    static bool isFailure(const Value& reply);
    /// The message and code of such a reply.
    static Error errorOf(const Value& reply);

private:
    /// A reply, failure or time-out of a login that has ended has no effect: no hook runs, and the error callback has
    /// heard of the ending already, or hears of it now.
    bool dropIfLoginEnded();
    /// The third ending: once, while it is in flight in a login that has ended.
    void endWithLogin();
    void handleNotSent(const std::string& reason);
    /// Tells every request in flight in a login that has ended, each in a turn of its own.
    static void endRequestsOfEndedLogin();
    void handleReply(const std::string& body);
    void handleFailureReply(const Value& reply);
    void handleData(const Value& data);
    void handleTransportFailure(const Error& error);
    void handleTimeout();
    void fail(const Error& error);
    void closeExchange();
    void traceRequest() const;

    std::string m_gatewayURL;
    Value m_envelope;
    Callback m_successCB;
    ErrorCallback m_errorCB;
    Seconds m_timeout;
    Lazy m_lazy;
    std::string m_state = STATE_INIT;
    std::optional<Error> m_pendingError;
    std::string m_ownToken;
    Ref<HttpExchange> m_exchange;
    std::optional<Loop::Ticket> m_timeoutTicket;
    /// The login in which it was sent last.
    int m_loginGeneration = 0;
    int m_sendNumber = 0;
    Milliseconds m_sentAt{0};
};

} // namespace vq
