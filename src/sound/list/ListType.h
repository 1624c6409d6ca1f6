#pragma once

#include <string_view>

namespace vq {

class Value;

/// A type to which a `KeyedList` can be restricted.
struct ListType {
    /// With its package parts joined by ".".
    std::string_view name;
    bool (*accepts)(const Value&);

    /// "Boolean", "Number", "String", or a class such as "vq.SoundItem"; null for a type that is not known.
    static const ListType* named(std::string_view name);
};

} // namespace vq
