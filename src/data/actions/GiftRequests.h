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

/// Collects, returns or removes a received gift.
class SrvActionGiftAction : public SrvBaseAction {
public:
    static constexpr int GIFT_ACTION_COLLECT = 1;
    static constexpr int GIFT_ACTION_BACK = 2;
    static constexpr int GIFT_ACTION_REMOVE = 3;

    SrvActionGiftAction(const Ref<GiftVO>& gift, int action, const Callback& success = {},
                        const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    Ref<GiftVO> m_gift;
    int m_action;
};

} // namespace vq
