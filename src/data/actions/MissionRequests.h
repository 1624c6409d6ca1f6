#pragma once

#include "core/protocol/SrvBaseAction.h"

#include <vector>

namespace vq {

// The requests of the missions.

/// The catalogue. The world load leaves it in `Universe::missionCatalogue`.
class SrvActionGetAllMissions : public SrvBaseAction {
public:
    explicit SrvActionGetAllMissions(const Callback& success = {}, const ErrorCallback& error = {},
                                     Lazy lazy = Lazy::No);
};

class SrvActionGetUserActiveMissions : public SrvBaseAction {
public:
    explicit SrvActionGetUserActiveMissions(const Callback& success = {}, const ErrorCallback& error = {},
                                            Lazy lazy = Lazy::No);
};

class SrvActionMissionStartProgress : public SrvBaseAction {
public:
    explicit SrvActionMissionStartProgress(int missionId, const Callback& success = {}, const ErrorCallback& error = {},
                                           Lazy lazy = Lazy::No);
};

/// The player's ordinary positions on some trade objects. A row without an entity type gets ROW_ENTITY_TYPE.
class SrvActionGetMissionTradeObjectData : public SrvBaseAction {
public:
    static constexpr int ROW_ENTITY_TYPE = 555555;

    explicit SrvActionGetMissionTradeObjectData(const std::vector<int>& tradeObjectIds, const Callback& success = {},
                                                const ErrorCallback& error = {}, Lazy lazy = Lazy::No);

protected:
    Value processDataOrNull(const Value& data) override;

private:
    std::vector<int> m_tradeObjectIds;
};

} // namespace vq
