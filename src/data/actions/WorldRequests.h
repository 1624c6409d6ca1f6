#pragma once

#include "core/protocol/SrvBaseAction.h"

namespace vq {

// The parts of the static game world. `SrvActionGetUniverse` loads them together.

class SrvActionGetLevelList : public SrvBaseAction {
public:
    explicit SrvActionGetLevelList(const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

class SrvActionGetWorldList : public SrvBaseAction {
public:
    explicit SrvActionGetWorldList(const Callback& success = {}, const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

class SrvActionGetGeoLocationList : public SrvBaseAction {
public:
    explicit SrvActionGetGeoLocationList(const Callback& success = {}, const ErrorCallback& error = {},
                                         Lazy lazy = Lazy::No);
};

class SrvActionGetCategoryList : public SrvBaseAction {
public:
    explicit SrvActionGetCategoryList(const Callback& success = {}, const ErrorCallback& error = {},
                                      Lazy lazy = Lazy::No);
};

class SrvActionGetTradingObjectList : public SrvBaseAction {
public:
    explicit SrvActionGetTradingObjectList(int catalogueId, const Callback& success = {},
                                           const ErrorCallback& error = {}, Lazy lazy = Lazy::No);
};

/// The "logoutTotalAssets" and "logoutTimestamp" of the last session.
class SrvActionGetLastSessionData : public SrvBaseAction {
public:
    explicit SrvActionGetLastSessionData(const Callback& success = {}, const ErrorCallback& error = {},
                                         Lazy lazy = Lazy::No);
};

/// A list of events, any of which may hold the daily bonus under "eventData".
class SrvActionGetDailyBonus : public SrvBaseAction {
public:
    explicit SrvActionGetDailyBonus(const Callback& success = {}, const ErrorCallback& error = {},
                                    Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;
};

/// The markets' opening status, a record keyed by location id.
class SrvActionGetVolatileGeoLocationData : public SrvBaseAction {
public:
    explicit SrvActionGetVolatileGeoLocationData(const Callback& success = {}, const ErrorCallback& error = {},
                                                 Lazy lazy = Lazy::No);
};

} // namespace vq
