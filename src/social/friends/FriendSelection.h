#pragma once

#include "runtime/base/Value.h"

namespace vq {

/// The friends whom the selector offers, and those among them who are chosen, in the order of choosing.
/// A friend is a row of the social network; its "checked" tells whether it is chosen.
class FriendSelection {
public:
    /// Takes copies of the rows. Nobody is chosen afterwards.
    void setFriends(const Value& rows);
    bool hasFriends() const { return !m_friends.empty(); }

    const std::vector<Value>& selected() const { return m_selected; }
    /// Those whose name holds the text, in either case.
    std::vector<Value> unselectedMatching(const std::string& search) const;

    /// Both tell whether anything changed.
    bool select(const std::vector<Value>& friends);
    bool unselect(const std::vector<Value>& friends);

    /// Drops the friends of these social ids, and counts every id.
    void markSent(const std::vector<std::string>& socialIds);
    int sentCount() const { return m_sentCount; }

private:
    std::vector<Value> m_friends;
    std::vector<Value> m_selected;
    int m_sentCount = 0;
};

} // namespace vq
