#pragma once

#include "runtime/base/Object.h"

namespace vq {

namespace detail {

void addGlobal(void (*reset)());

template <class T>
struct GlobalSlot {
    static inline T* instance = nullptr;

    static void create() {
        if constexpr (std::is_base_of_v<Object, T>) {
            const Ref<T> made = Maker::construct<T>();
            instance = made;
            retain(made.object());
            addGlobal(reset);
            Maker::start(*instance);
        } else {
            instance = new T();
            addGlobal(reset);
        }
    }

    static void reset() {
        T* old = std::exchange(instance, nullptr);
        if constexpr (std::is_base_of_v<Object, T>) {
            old->retire();
            release(old);
        } else {
            delete old;
        }
    }
};

} // namespace detail

/// The process-wide `T`, made on first use: a singleton `Object`, or a plain struct with the state of a static class.
template <class T>
T& global() {
    if (!detail::GlobalSlot<T>::instance)
        detail::GlobalSlot<T>::create();
    return *detail::GlobalSlot<T>::instance;
}

/// Drops all process-wide state, the loop's included, and frees what it held.
void resetGlobals();

} // namespace vq
