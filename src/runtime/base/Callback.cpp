/*
 * Counts the users of a shared callback body and answers questions about its owner. Copies of a
 * handler point to one body, which is deleted with its last user. The owner is held weakly, so a
 * body can outlast it; hasOwner then tells a callback that lost its owner from one that never had
 * any.
 */
#include "runtime/base/Callback.h"

#include "runtime/base/ClassName.h"

#include <string_view>
#include <utility>

namespace vq::detail {

HandlerBase::HandlerBase(const HandlerBase& other) : m_body(other.m_body) {
    if (m_body)
        ++m_body->users;
}

HandlerBase& HandlerBase::operator=(const HandlerBase& other) {
    // The copy adds its user before the swap hands it the old body to release, so assigning a
    // handler to itself cannot free the body.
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

std::string HandlerBase::describe() const {
    if (!m_body)
        return "nothing";
    std::string type = typeName(typeid(*m_body));
    const std::pair<std::string_view, std::string_view> shorter[] = {
        {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string"},
        {"(anonymous namespace)::", ""},
        {"vq::detail::", ""},
        {"vq::", ""},
    };
    for (const auto& [longer, replacement] : shorter) {
        for (auto at = type.find(longer); at != std::string::npos; at = type.find(longer, at + replacement.size()))
            type.replace(at, longer.size(), replacement);
    }
    // The body is a "Bound<Owner, Function, Arguments...>": its function is the second argument.
    std::string_view function = type;
    int depth = 0;
    std::size_t begin = 0;
    // Only commas at depth 1 separate the outer arguments. In "Bound<A, B<C, D>, E>" the first
    // sets begin to "B", past the comma and space, the one inside "B<C, D>" is at depth 2, and the
    // next ends the function.
    for (std::size_t at = 0; at < type.size(); ++at) {
        const char letter = type[at];
        depth += letter == '<' || letter == '(' ? 1 : letter == '>' || letter == ')' ? -1 : 0;
        if (letter == ',' && depth == 1) {
            if (begin) {
                function = std::string_view(type).substr(begin, at - begin);
                break;
            }
            begin = at + 2;
        }
    }
    // Without call arguments no second comma follows, so the function runs up to the closing
    // bracket.
    if (begin && function == type)
        function = std::string_view(type).substr(begin, type.size() - 1 - begin);
    const Object* const owner = this->owner();
    return (owner ? classNameOf(*owner) : std::string(m_body->hasOwner ? "(gone)" : "(detached)")) + ": " +
           std::string(function);
}

void HandlerBase::setOwner(Object* owner) {
    m_body->hasOwner = true;
    m_body->owner = owner;
}

bool HandlerBase::equals(const HandlerBase& other) const {
    if (m_body == other.m_body)
        return true;
    // Handlers without a living owner are equal only when they share a body, and so are lambdas.
    if (!owner() || owner() != other.owner())
        return false;
    return m_body->isMember && other.m_body->isMember && m_body->member == other.m_body->member;
}

} // namespace vq::detail
