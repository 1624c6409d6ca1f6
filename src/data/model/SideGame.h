#pragma once

#include "runtime/base/Object.h"

#include <string>
#include <vector>

namespace vq {

/// The definition of an up/down game.
class SideGame : public Object {
public:
    static constexpr int ENTITY_TYPE = 50;

    int id = -1;
    std::string name;
    int type = -1;
    int duration = -1;               ///< Seconds.
    double returnWin = 0;            ///< Fraction of the bid.
    double returnLose = 0;           ///< Fraction of the bid.
    std::vector<int> tradingObjects; ///< Trade-object ids.
};

} // namespace vq
