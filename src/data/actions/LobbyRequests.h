#pragma once

#include "core/protocol/SrvBaseAction.h"

#include <string>

namespace vq {

// The requests of the hourly bonus, the promotions, the ticker and the tutorial.

/// Reads the hourly bonus's "status" and "timeLeft" or, without `checkStatus`, collects it. The bonus is collected
/// once: a collection while another is under way, or after one went through or failed on the line (and so may have
/// gone through), is work already done, whoever asks for it: it is not sent, and none of its callbacks runs. A status
/// read that went out after the last collection had its answer or its fault, and says the bonus can be collected,
/// lets it be collected again; so does a refusal, at once, and the end of the login. Such a read that says it cannot
/// be collected settles a collection in doubt as done.
class SrvActionGetHourlyBonus : public SrvBaseAction {
public:
    /// The collections' name in the work ledger's notices.
    static constexpr const char* WORK = "hourlyBonus";

    static constexpr int STATUS_READY = 1;
    static constexpr int STATUS_WAITING = 2;
    static constexpr int STATUS_ALSO_READY = 3;

    explicit SrvActionGetHourlyBonus(const Callback& success = {}, const ErrorCallback& error = {},
                                     bool checkStatus = true, Lazy lazy = Lazy::No);

    /// The "status" of a reply, also when it comes as text ("1"); 0, a status that means nothing, when it reads as no
    /// number at all (true, "x").
    static int statusOf(const Value& reply);
    static bool isCollectable(int status) { return status == STATUS_READY || status == STATUS_ALSO_READY; }
    /// Whether a collection in this login is under way, done or in doubt, and no status read has freed it since.
    static bool isCollectionHeld();
    /// Whether a collection in this login failed on the line, or was called off in flight, and no status read sent
    /// since has answered.
    static bool isCollectionInDoubt();

    /// A collection called off in flight may have gone through all the same.
    void cancel() override;
    void dispose() override;

protected:
    void start() override;
    Value processDataOrNull(const Value& data) override;
    void processErrorOrNull(const Error& error) override;

private:
    /// A collection called off in flight is in doubt.
    void settleCollection();

    bool m_checkStatus;
};

class SrvActionGetPromotions : public SrvBaseAction {
public:
    explicit SrvActionGetPromotions(const Callback& success = {}, const ErrorCallback& error = {},
                                    Lazy lazy = Lazy::No);
};

/// The latest trades of other players.
class SrvActionGetGameFeed : public SrvBaseAction {
public:
    SrvActionGetGameFeed(const std::string& filterType, const std::string& criteria, const Callback& success = {},
                         const ErrorCallback& error = {}, int timeoutSeconds = 200, Lazy lazy = Lazy::No);
};

/// The trades of an interval, summed up. Every row is tagged with ROW_ENTITY_TYPE and the interval type.
class SrvActionGetGameFeedAggregated : public SrvBaseAction {
public:
    static constexpr int ROW_ENTITY_TYPE = 555;

    SrvActionGetGameFeedAggregated(const std::string& filterType, const std::string& criteria,
                                   const std::string& intervalType, const Callback& success = {},
                                   const ErrorCallback& error = {}, int timeoutSeconds = 200, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    std::string m_intervalType;
};

class SrvActionTutorialComplete : public SrvBaseAction {
public:
    explicit SrvActionTutorialComplete(const Callback& success = {}, const ErrorCallback& error = {});
};

} // namespace vq
