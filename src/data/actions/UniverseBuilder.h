#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// Links the lists of the world load into the tree of `Universe`, and fills the other models on the way.
class UniverseBuilder {
public:
    /// The parts are the members' results, by the name of their request.
    explicit UniverseBuilder(Value parts) : m_parts(std::move(parts)) {}

    /// Answers the tree.
    Value build();

private:
    void fillPlayer() const;
    void addWorlds();
    void addCategories();
    void addTradeObjects();
    void addLastSession();
    void addDailyBonus();
    void addSideGames();

    void openAtItsLevel(const Value& record, const char* levelList);
    void placeInItsCategory(const Value& record, const char* categoryList);

    Value m_parts;
    Value m_tree = Value::record();
};

} // namespace vq
