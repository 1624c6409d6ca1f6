#pragma once

#include "runtime/base/Object.h"

#include <array>
#include <cstring>
#include <string>

namespace vq {

class Error;
class Value;

namespace detail {

/// What the copies of one callback share.
struct CallbackBody {
    virtual ~CallbackBody() = default;

    int users = 1;
    bool hasOwner = false;
    Weak<Object> owner;
    Ref<Object> hold;
    bool isMember = false;
    std::array<char, 2 * sizeof(void*)> member{};
};

template <class... Args>
struct Callable : CallbackBody {
    virtual void call(Args... args) = 0;
};

template <class R, class C, class P>
P parameterOf(R (C::*)(P));
template <class R, class C, class P>
P parameterOf(R (C::*)(P) const);

template <class T, class F, class... Args>
struct Bound final : Callable<Args...> {
    Bound(T* self, F function) : self(self), function(std::move(function)) {}

    void call(Args... args) override {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (requires { (self->*function)(args...); })
                (self->*function)(args...);
            else if constexpr (requires { (self->*function)(); })
                (self->*function)();
            else
                (self->*function)(dynamic_cast<decltype(parameterOf(function))>(args)...);
        } else if constexpr (requires { function(args...); }) {
            function(args...);
        } else if constexpr (requires { function(); }) {
            function();
        } else {
            function(dynamic_cast<decltype(parameterOf(&F::operator()))>(args)...);
        }
    }

    T* self;
    F function;
};

template <class F>
struct Detached {
    F function;
};

template <class T, class F>
struct Held {
    T* owner;
    F function;
};

/// The part of a `Handler` that does not depend on its arguments.
class HandlerBase {
public:
    HandlerBase() = default;
    HandlerBase(const HandlerBase& other);
    HandlerBase& operator=(const HandlerBase& other);
    ~HandlerBase();

    /// Whether a function was given, even if its owner has gone since.
    explicit operator bool() const { return m_body != nullptr; }
    /// Whether a call would run anything.
    bool isLive() const;
    /// Null for a detached callback and once the owner has gone.
    Object* owner() const;
    /// The class of its owner and the type of its function, which names the function that a lambda is in.
    std::string describe() const;

    /// Shows the watcher every callback that runs, until it is set back to null.
    static void watchCalls(void (*watcher)(const HandlerBase&)) { s_watcher = watcher; }

protected:
    void setOwner(Object* owner);
    bool equals(const HandlerBase& other) const;

    CallbackBody* m_body = nullptr;
    static inline void (*s_watcher)(const HandlerBase&) = nullptr;
};

} // namespace detail

/// A function with an owner, which it holds weakly: `{this, &X::f}` or `{this, [this, id] { … }}`. Calling it does
/// nothing when it is empty or its owner has gone. The function may leave out the arguments, or name a subclass of a
/// single one (`PointerEvent&` for `Event&`). Copies are equal, and so are two of the same owner and member.
template <class... Args>
class Handler : public detail::HandlerBase {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class T, class F>
    Handler(T* owner, F function) {
        m_body = new detail::Bound<T, F, Args...>(owner, function);
        setOwner(detail::objectOf(owner));
        if constexpr (std::is_member_function_pointer_v<F>) {
            m_body->isMember = true;
            std::memcpy(m_body->member.data(), &function, sizeof function);
        }
    }
    template <class T, class F>
    Handler(const Ref<T>& owner, F function) : Handler(owner.get(), std::move(function)) {}

    template <class F>
    Handler(detail::Detached<F> detached) {
        m_body = new detail::Bound<void, F, Args...>(nullptr, std::move(detached.function));
    }
    template <class T, class F>
    Handler(detail::Held<T, F> held) : Handler(held.owner, std::move(held.function)) {
        m_body->hold = m_body->owner.lock();
    }

    void operator()(Args... args) const {
        if (!isLive())
            return;
        if (s_watcher)
            s_watcher(*this);
        const Handler running = *this; // The function may overwrite the handler that it is called through.
        running.m_body->hold = nullptr;
        static_cast<detail::Callable<Args...>*>(running.m_body)->call(args...);
    }

    bool operator==(const Handler& other) const { return equals(other); }
};

using Task = Handler<>;
using Callback = Handler<const Value&>;
using ErrorCallback = Handler<const Error&>;

/// A callback without an owner. It outlives whoever made it, so it captures values only.
template <class F>
detail::Detached<F> detached(F function) {
    return {std::move(function)};
}

/// A callback that keeps a one-shot command alive until it has run or been dropped.
template <class T, class F>
detail::Held<T, F> held(T* owner, F function) {
    return {owner, std::move(function)};
}

} // namespace vq
