/*
 * Sets up the requests that fetch the parts of the game world. The constructors differ in their
 * request type, their parameters and one number, and pass the callbacks and the laziness on to
 * SrvBaseAction, which does the sending. Only the daily bonus request touches its reply.
 */
#include "data/actions/WorldRequests.h"

#include "core/stats/Report.h"

namespace vq {

SrvActionGetLevelList::SrvActionGetLevelList(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_LEVEL_LIST, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

SrvActionGetWorldList::SrvActionGetWorldList(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_WORLD_LIST, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20, lazy) {}

SrvActionGetGeoLocationList::SrvActionGetGeoLocationList(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_GEOLOCATION_LIST, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 200, lazy) {}

SrvActionGetCategoryList::SrvActionGetCategoryList(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_CATEGORY_LIST, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 200, lazy) {}

// The one request here with a parameter: the catalogue id travels as "id", and the others send an
// empty value.
SrvActionGetTradingObjectList::SrvActionGetTradingObjectList(int catalogueId, const Callback& success,
                                                             const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_ALL_TRADING_OBJECTS, REQUEST_CONTENT_TYPE_SINGLE, Value::record({{"id", catalogueId}}),
                    success, error, 20, lazy) {}

SrvActionGetLastSessionData::SrvActionGetLastSessionData(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_LAST_SESSION_DATA, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 200, lazy) {}

SrvActionGetDailyBonus::SrvActionGetDailyBonus(const Callback& success, const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_DAILY_BONUS, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 200, lazy) {}

// Reports the bonus on its way through and returns the reply unchanged, so whoever asked still
// gets the whole list of events. A first event whose "eventData" has an "order" of 3 is reported
// with the number 3; without an "order" nothing is reported.
Value SrvActionGetDailyBonus::processDataOrNull(const Value& data) {
    if (const Value bonus = data[0]["eventData"]; bonus.has("order"))
        reportWebEvent(
            {AnalyticsConstants::GAME_ACTIONS, AnalyticsConstants::DAILY_BONUS, "order", bonus["order"].toNumber()});
    return data;
}

SrvActionGetVolatileGeoLocationData::SrvActionGetVolatileGeoLocationData(const Callback& success,
                                                                         const ErrorCallback& error, Lazy lazy)
    : SrvBaseAction(REQUEST_TYPE_GET_VOLATILE_GEOLOCATION_DATA, REQUEST_CONTENT_TYPE_SINGLE, {}, success, error, 20,
                    lazy) {}

} // namespace vq
