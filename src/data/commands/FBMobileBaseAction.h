#pragma once

#include "data/commands/JSbaseAction.h"

namespace vq {

/// Runs one command on the device: queries go to the social network's client, dialogs to its bridge, payments to the
/// store. While such a call is out, going to the background does not log the player out.
class FBMobileBaseAction : public Object {
public:
    explicit FBMobileBaseAction(Ref<JSbaseAction> command) : m_command(std::move(command)) {}

protected:
    void start() override;

private:
    void query(const Value& data);
    void openDialog(const Value& data);
    void purchase(const Value& data);
    void openFeedDialog(const Value& data);
    void post(const Value& data);
    void openRequestDialog(const Value& data);

    void handleGraphReply(const Value& result, const Value& failure);
    void handleRequestDialog(const Value& json);
    void handleRequestDialogError();
    void handlePurchaseError(const Error& error);
    void succeed(const Value& result);
    void fail(const Error& error);
    Ref<JSbaseAction> endCall();

    Ref<JSbaseAction> m_command;
};

} // namespace vq
