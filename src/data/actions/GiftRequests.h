#pragma once

#include "core/protocol/SrvBaseAction.h"
#include "data/model/GiftVO.h"

#include <string>
#include <vector>

namespace vq {

// The requests of the gift feature.

/// Fills the packages of `GiftModel`.
class SrvActionGetGiftPackages : public SrvBaseAction {
public:
    explicit SrvActionGetGiftPackages(const Callback& success = {}, const ErrorCallback& error = {},
                                      Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// Fills the gifts of `GiftModel`, the mascot's first.
class SrvActionGetReceivedGifts : public SrvBaseAction {
public:
    explicit SrvActionGetReceivedGifts(const Callback& success = {}, const ErrorCallback& error = {},
                                       Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// Sends a package to social-network ids. The result lists a row with "recipientExtId" for each.
class SrvActionSendGift : public SrvBaseAction {
public:
    SrvActionSendGift(int packageId, std::vector<std::string> recipients, const Callback& success = {},
                      const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    int m_packageId;
    std::vector<std::string> m_recipients;
};

/// Collects, returns or removes a received gift. A gift is collected once and sent back once, and is gone once removed
/// or both collected and sent back (a gift from the mascot, which cannot go back, once collected), so an action that is
/// under way or done already, or any action on a gift that is gone, is work already done, whoever asks for it (a burst
/// of taps, a row drawn from a list that was read before the action): it is not sent, and none of its callbacks runs. A
/// refusal lets it be asked again, and so does the end of the login, and an action that never went out holds nothing.
/// An action whose line failed may have been done, or may yet be: it holds until a read of the gifts of its login sent
/// at least one time-out after the fault (`LATE_ARRIVAL`, when a read of its own goes out) shows the gift, whose status
/// then says whether it was done, or leaves the gift out as gone. What the gift's own status, or a reply's, says was
/// done to it counts whichever login did it.
class SrvActionGiftAction : public SrvBaseAction {
public:
    /// The gift actions' name in the work ledger's notices.
    static constexpr const char* WORK = "gift";

    static constexpr int GIFT_ACTION_COLLECT = 1;
    static constexpr int GIFT_ACTION_BACK = 2;
    static constexpr int GIFT_ACTION_REMOVE = 3;
    /// How long the client waits for an action's answer.
    static constexpr int TIMEOUT_SECONDS = 100;
    /// How long after the client has given an action up it may still reach the server: as long as it waited. Were a
    /// read before then to settle it, the row would offer the action again, and the repeat find it done.
    static constexpr Milliseconds LATE_ARRIVAL = Seconds(TIMEOUT_SECONDS);

    SrvActionGiftAction(const Ref<GiftVO>& gift, int action, const Callback& success = {},
                        const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

    /// Whether the action on the gift is under way or done in this login, or the gift is gone by what was asked. A
    /// removal counts so too while another action on the gift is under way or in doubt: the server would refuse that
    /// one, arriving after it.
    static bool isUnderWayOrDone(int giftId, int action);

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;
    void processErrorOrNull(const Error& error) override;

private:
    Ref<GiftVO> m_gift;
    int m_action;
};

} // namespace vq
