#pragma once

#include "standin/server/Call.h"

/// The rows that several topics answer with.
namespace vq::standin {

/// The client fills a record only from a row whose "entityType" is the record's own.
enum EntityType {
    LEVEL_ENTITY = 4,
    INSTRUMENT_ENTITY = 5,
    MISSION_ENTITY = 6,
    POSITION_ENTITY = 8,
    QUOTE_ENTITY = 11,
    EXCHANGE_ENTITY = 27,
    ACTIVE_MISSION_ENTITY = 33,
    PROMOTION_ENTITY = 41,
    GIFT_ENTITY = 44,
    GIFT_PACKAGE_ENTITY = 45,
    DAILY_BONUS_ENTITY = 47,
    SIDE_GAME_ENTITY = 50,
    FEED_ENTITY = 55,
};

Json quoteRow(const Call& call, const Instrument& instrument);
Json positionRow(const Call& call, const Position& position);

} // namespace vq::standin
