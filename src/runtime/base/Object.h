#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace vq {

class Object;

namespace detail {

/// What all `Weak`s of one object share; it outlives the object.
struct WeakLink {
    Object* target;
    int users;
};

void retain(Object* object);
void release(Object* object);
WeakLink* linkTo(Object* object);
void release(WeakLink* link);
[[noreturn]] void throwNullReference();

template <class T>
Object* objectOf(T* pointer) {
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<std::remove_const_t<T>*>(pointer);
    else
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
}

} // namespace detail

/// The base of everything that has identity. Objects are made with `make`, held with `Ref` and watched with `Weak`.
/// One whose last `Ref` goes is freed between turns of the loop, so a plain pointer is good for the rest of a turn.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Makes the object count as gone, whoever still holds it: its `Weak`s are null, and its callbacks, timers and
    /// tweens stop.
    virtual void retire();
    bool isRetired() const { return m_retired; }

    /// Frees every object that nobody holds. The loop calls this between turns.
    static void freeUnreferenced();
    static std::size_t liveCount();

protected:
    Object();
    virtual ~Object();

    /// Run by `make` once the constructor has finished: the place for work that needs the finished object.
    virtual void start() {}

private:
    friend struct Maker;
    friend void detail::retain(Object*);
    friend void detail::release(Object*);
    friend detail::WeakLink* detail::linkTo(Object*);

    int m_references = 1;
    bool m_retired = false;
    bool m_awaitsFreeing = false;
    detail::WeakLink* m_link = nullptr;
};

/// Holds an object. `T` may be only declared, and may be an interface that the object implements.
/// Going through a null `Ref` throws an `Error`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* pointer) : Ref(pointer, detail::objectOf(pointer)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get(), other.object()) {}
    Ref(const Ref& other) : Ref(other.m_pointer, other.m_object) {}
    Ref(Ref&& other) noexcept { swap(other); }
    ~Ref() { detail::release(m_object); }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return m_pointer; }
    Object* object() const { return m_object; }
    operator T*() const { return m_pointer; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_pointer)
            detail::throwNullReference();
        return m_pointer;
    }

    /// The same object as a `U`, or null when it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(m_object);
    }

private:
    template <class>
    friend class Weak;

    Ref(T* pointer, Object* object) : m_pointer(pointer), m_object(object) { detail::retain(object); }
    void swap(Ref& other) {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    Object* m_object = nullptr;
};

/// Points at an object without holding it; null once the object is freed or retired.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(U* pointer)
        : m_pointer(pointer), m_link(detail::linkTo(detail::objectOf(pointer))) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Weak(const Ref<U>& held)
        : m_pointer(held.get()), m_link(detail::linkTo(held.object())) {}
    Weak(const Weak& other) : m_pointer(other.m_pointer), m_link(detail::linkTo(other.object())) {}
    Weak(Weak&& other) noexcept { swap(other); }
    ~Weak() { detail::release(m_link); }

    Weak& operator=(Weak other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object() ? m_pointer : nullptr; }
    Ref<T> lock() const { return Ref<T>(get(), object()); }
    operator T*() const { return get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!object())
            detail::throwNullReference();
        return m_pointer;
    }

private:
    Object* object() const { return m_link ? m_link->target : nullptr; }
    void swap(Weak& other) {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_link, other.m_link);
    }

    T* m_pointer = nullptr;
    detail::WeakLink* m_link = nullptr;
};

/// The one place that constructs objects. A class with a private constructor says `friend struct Maker;`.
struct Maker {
    template <class T, class... Args>
    static Ref<T> construct(Args&&... args) {
        Ref<T> made(new T(std::forward<Args>(args)...));
        detail::release(made.object());
        return made;
    }
    static void start(Object& object) { object.start(); }
};

/// Constructs a `T`, then runs its `start()`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made = Maker::construct<T>(std::forward<Args>(args)...);
    Maker::start(*made.object());
    return made;
}

} // namespace vq
