/*
 * Keeps the offered friends and the chosen ones as two lists that hold the same records. The mark
 * "checked" on a record is therefore seen through both lists and through the copies handed to
 * callers, and select and unselect rely on that.
 */
#include "social/friends/FriendSelection.h"

#include "data/model/Records.h"
#include "runtime/text/LetterCase.h"
#include "social/SocialRows.h"

#include <algorithm>

namespace vq {

void FriendSelection::setFriends(const Value& rows) {
    m_selected.clear();
    // Cloned, since the marks set below would otherwise land in the caller's rows.
    m_friends = rowsOf(rows.clone());
    for (const Value& each : m_friends)
        each.set("checked", false);
}

std::vector<Value> FriendSelection::unselectedMatching(const std::string& search) const {
    const std::string wanted = inUpperCase(search);
    std::vector<Value> matches;
    for (const Value& each : m_friends) {
        // An empty search is found at the start of any name, so it lets every unchosen friend
        // through.
        if (!each["checked"] && inUpperCase(fullNameOf(each)).find(wanted) != std::string::npos)
            matches.push_back(each);
    }
    return matches;
}

bool FriendSelection::select(const std::vector<Value>& friends) {
    const size_t sizeBefore = m_selected.size();
    for (const Value& each : friends) {
        if (each["checked"])
            continue;
        each.set("checked", true);
        m_selected.push_back(each);
    }
    return m_selected.size() > sizeBefore;
}

bool FriendSelection::unselect(const std::vector<Value>& friends) {
    // The caller may pass the selected list itself, so all marks come off before anything is
    // erased from that list.
    for (const Value& each : friends)
        each.set("checked", false);
    return std::erase_if(m_selected, [](const Value& each) { return !each["checked"]; }) > 0;
}

void FriendSelection::markSent(const std::vector<std::string>& socialIds) {
    const auto isSent = [&](const Value& each) { return std::ranges::count(socialIds, each["uid"].toText()) > 0; };
    std::erase_if(m_friends, isSent);
    std::erase_if(m_selected, isSent);
    m_sentCount += static_cast<int>(socialIds.size());
}

} // namespace vq
