/*
 * Counts the references to each object and puts off its deletion: the last release only queues it,
 * and `freeUnreferenced` deletes it later. Weak pointers share a link whose target is cleared when
 * the object retires or dies.
 */
#include "runtime/base/Object.h"

#include "runtime/base/Error.h"

#include <vector>

namespace vq {

namespace {

std::size_t liveObjects = 0;

// Never destroyed, so that a `Ref` may still be dropped while the process exits.
std::vector<Object*>& unreferenced() {
    static auto* queue = new std::vector<Object*>;
    return *queue;
}

void cut(detail::WeakLink*& link) {
    if (!link)
        return;
    link->target = nullptr;
    detail::release(std::exchange(link, nullptr));
}

} // namespace

void detail::retain(Object* object) {
    if (object)
        ++object->m_references;
}

void detail::release(Object* object) {
    // An object can be held and dropped again while it is queued; the flag keeps it from being
    // queued, and so deleted, twice.
    if (!object || --object->m_references > 0 || object->m_awaitsFreeing)
        return;
    object->m_awaitsFreeing = true;
    unreferenced().push_back(object);
}

detail::WeakLink* detail::linkTo(Object* object) {
    if (!object || object->m_retired)
        return nullptr;
    // The first user is the object itself, so the link lasts at least as long as the object or
    // until it retires.
    if (!object->m_link)
        object->m_link = new WeakLink{object, 1};
    ++object->m_link->users;
    return object->m_link;
}

void detail::release(WeakLink* link) {
    if (link && --link->users == 0)
        delete link;
}

void detail::throwNullReference() {
    throw Error("Null reference");
}

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    cut(m_link);
    --liveObjects;
}

void Object::retire() {
    m_retired = true;
    cut(m_link);
}

void Object::freeUnreferenced() {
    while (!unreferenced().empty()) {
        // Destructors may release further objects, which join a fresh queue while this one is
        // walked; the outer loop takes them next.
        for (Object* object : std::exchange(unreferenced(), {})) {
            if (object->m_references > 0) {
                // Held again since it was queued: it lives on, and its next last release must
                // queue it anew.
                object->m_awaitsFreeing = false;
                continue;
            }
            // Cut first: nothing may call back into an object whose destructors are running.
            object->Object::retire();
            delete object;
        }
    }
}

std::size_t Object::liveCount() {
    return liveObjects;
}

} // namespace vq
