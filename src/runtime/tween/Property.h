#pragma once

#include "runtime/base/Numbers.h"
#include "runtime/base/Object.h"

#include <string_view>

namespace vq {

/// A numeric getter and setter pair that a tween can drive. Write one as `property<&List::offset, &List::setOffset>`.
struct Property {
    double (*get)(Object&);
    void (*set)(Object&, double);
    /// For messages only.
    std::string_view name{};

    constexpr Property named(std::string_view newName) const { return {get, set, newName}; }
    bool operator==(const Property& other) const { return set == other.set; }
};

namespace detail {

template <auto Getter, auto Setter, class = decltype(Setter)>
struct Accessors;

template <auto Getter, auto Setter, class T, class Number>
struct Accessors<Getter, Setter, void (T::*)(Number)> {
    static double get(Object& object) { return (dynamic_cast<T&>(object).*Getter)(); }
    static void set(Object& object, double value) {
        if constexpr (std::is_integral_v<Number>)
            (dynamic_cast<T&>(object).*Setter)(toInt(value));
        else
            (dynamic_cast<T&>(object).*Setter)(value);
    }
};

} // namespace detail

template <auto Getter, auto Setter>
inline constexpr Property property{&detail::Accessors<Getter, Setter>::get, &detail::Accessors<Getter, Setter>::set};

} // namespace vq
