#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// One trade object as it counts toward a mission, with the figures of the player's position on it.
class MissionTradeObjectVO : public Object {
public:
    static constexpr int ENTITY_TYPE = 555555;

    explicit MissionTradeObjectVO(const Value& record = {});

    int id() const { return m_id; }
    /// Also copies the category, world, picture and name of that trade object, if the board model knows it.
    void setId(int id);

    /// A row of another entity type changes nothing.
    void update(const Value& row);

    int state = 0;
    double profit = 0;
    double change = 0;
    double value = NOT_A_NUMBER;
    int worldId = -1;
    int categoryId = -1;
    std::string imgPath;
    std::string name;
    double investment = 0;
    double profitRelative = 0; ///< The profit as a share of the investment.

private:
    int m_id = -1;
};

using MissionTradeObjectList = std::vector<Ref<MissionTradeObjectVO>>;

} // namespace vq
