#include "runtime/base/Callback.h"

namespace vq::detail {

HandlerBase::HandlerBase(const HandlerBase& other) : m_body(other.m_body) {
    if (m_body)
        ++m_body->users;
}

HandlerBase& HandlerBase::operator=(const HandlerBase& other) {
    HandlerBase copy(other);
    std::swap(m_body, copy.m_body);
    return *this;
}

HandlerBase::~HandlerBase() {
    if (m_body && --m_body->users == 0)
        delete m_body;
}

bool HandlerBase::isLive() const {
    return m_body && (!m_body->hasOwner || m_body->owner);
}

Object* HandlerBase::owner() const {
    return m_body ? m_body->owner.get() : nullptr;
}

void HandlerBase::setOwner(Object* owner) {
    m_body->hasOwner = true;
    m_body->owner = owner;
}

bool HandlerBase::equals(const HandlerBase& other) const {
    if (m_body == other.m_body)
        return true;
    if (!owner() || owner() != other.owner())
        return false;
    return m_body->isMember && other.m_body->isMember && m_body->member == other.m_body->member;
}

} // namespace vq::detail
