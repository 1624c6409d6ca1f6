#pragma once

#include "core/protocol/SrvBaseAction.h"

#include <string>

namespace vq {

// The requests of the hourly bonus, the promotions, the ticker and the tutorial.

/// Reads the hourly bonus's "status" and "timeLeft" or, without `checkStatus`, collects it.
class SrvActionGetHourlyBonus : public SrvBaseAction {
public:
    explicit SrvActionGetHourlyBonus(const Callback& success = {}, const ErrorCallback& error = {},
                                     bool checkStatus = true, Lazy lazy = Lazy::No);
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
