#pragma once

#include "missions/model/MissionVO.h"
#include "support/RequestLog.h"

#include <fmt/format.h>

namespace vq {

// Mission records as the server writes them.

/// A task for any trade object, or for a given one. `more` adds pairs: R"(,{"key":"filter","value":["world",2]})".
inline std::string taskJson(int tradeObjectId = 0, const std::string& more = "") {
    return fmt::format(R"([{{"key":"action","value":"buy"}},{{"key":"object","value":{}}}{}])", tradeObjectId, more);
}

inline std::string goalJson(const char* type, double goal) {
    return fmt::format(R"(,{{"key":"quantifier","value":["{}","ge",{}]}})", type, goal);
}

inline Value missionRecord(int id, int type, const std::vector<std::string>& tasks = {}) {
    return json(fmt::format(R"({{"entityType":6,"id":{},"type":{},"actionMetadata":[[{}]]}})", id, type,
                            fmt::join(tasks, ",")));
}

/// Not started, untimed and without progress, but for the keys in `changes`.
inline Value liveRecord(int missionId, const std::string& changes = "") {
    Value record = json(R"({"entityType":33,"started":false,"duration":0,"totalActions":3,"completedActions":0,
                            "fullyCompletedTO":[],"partiallyCompletedTO":[]})");
    record.set("missionId", missionId);
    for (const auto& [key, value] : json("{" + changes + "}").entries())
        record.set(key, value);
    return record;
}

inline Value positionRow(int tradeObjectId, double investment, double profit) {
    return Value::record({{"entityType", MissionTradeObjectVO::ENTITY_TYPE},
                          {"gameType", 1},
                          {"toId", tradeObjectId},
                          {"profit", profit},
                          {"value", investment + profit}});
}

} // namespace vq
