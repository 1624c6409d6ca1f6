#pragma once

#include "core/protocol/IAction.h"
#include "runtime/base/EventDispatcher.h"

namespace vq {

/// The base of the social-network and page commands. A command runs as soon as it is made, lives until it is answered
/// and cannot be stopped: `cancel` does nothing, so give its callbacks an owner that goes away.
class JSbaseAction : public EventDispatcher, public IAction {
public:
    static constexpr const char* COMMAND_UI = "UI";
    static constexpr const char* COMMAND_API = "API";

    // What a hosting page may tell the client.
    static constexpr const char* OPEN_BUY_WINDOW = "OPEN_BUY_WINDOW";
    static constexpr const char* INVITE_FRIENDS = "INVITE_FRIENDS";
    static constexpr const char* RESUME_APP = "RESUME_APP";
    static constexpr const char* USER_LIKED = "USER_LIKED";
    static constexpr const char* USER_UNLIKED = "USER_UNLIKED";
    static constexpr const char* FREE_GIFTS = "FREE_GIFTS";

    /// Listeners get an `EventWithData`.
    static void addPageEventListener(std::string_view type, const Listener& listener);
    static void removePageEventListener(std::string_view type, const Listener& listener);
    /// The way in for a hosting page. The device has none, so nothing arrives there.
    static void receivePageEvent(std::string_view type, const Value& data = {});

    void dispose() override {}
    void cancel() override {}
    void send() override {}
    Value requestData() const override { return {}; }
    std::string type() const override { return ""; }

    ErrorCallback errorCB() const override { return m_errorCB; }
    void setErrorCB(const ErrorCallback& callback) override { m_errorCB = callback; }
    Callback sucsessCB() const override { return m_successCB; }
    void setSucsessCB(const Callback& callback) override { m_successCB = callback; }

    /// Empty until a command sets it, which fires "change".
    std::string state() const override { return m_state; }

    const std::string& command() const { return m_command; }
    const Value& data() const { return m_data; }

    /// How the runner answers: the command's hook first, then its callback.
    virtual void deliverResult(const Value& result);
    virtual void deliverError(const Error& error);

protected:
    explicit JSbaseAction(std::string command, Value data = {}, const Callback& success = {},
                          const ErrorCallback& error = {});

    /// Starts the runner; an override calls it first.
    void start() override;
    void setState(const std::string& state);

    virtual void processData(const Value& /*result*/) {}
    virtual void processError(const Error&) {}

private:
    std::string m_command;
    Value m_data;
    Callback m_successCB;
    ErrorCallback m_errorCB;
    std::string m_state;
};

} // namespace vq
