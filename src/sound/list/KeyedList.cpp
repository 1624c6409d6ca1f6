/*
 * Stores values as entries in a vector, so a lookup by id scans it and a listing keeps the order
 * of first insertion. Entries, groups and type restrictions sit in one content block that clones
 * share, while the id, the override switch and the group factory belong to each list. Additions,
 * merges and XML imports pass the same acceptance check. Texts may name other entries in
 * printf-style placeholders, which are filled when the value is read by id, not when it is stored.
 */
#include "sound/list/KeyedList.h"

#include "runtime/base/Globals.h"
#include "sound/list/ListDecoder.h"
#include "sound/list/ListEncoder.h"
#include "sound/list/ListItem.h"
#include "sound/list/ListType.h"

#include <algorithm>
#include <fmt/printf.h>

namespace vq {
namespace {

struct ListCount {
    int made = 0;
};

/// Wider fields, and more digits, are cut to this, so that no list text can ask for a string of any length.
constexpr int WIDEST_FIELD = 100;

/// The conversion with its width and its precision cut to the widest field.
std::string boundedConversion(std::string_view conversion) {
    std::string bounded;
    std::size_t at = 0;
    const auto isDigit = [&] { return at < conversion.size() && conversion[at] >= '0' && conversion[at] <= '9'; };
    const auto takeNumber = [&] {
        if (!isDigit())
            return;
        int number = 0;
        for (; isDigit(); ++at)
            number = std::min(WIDEST_FIELD, number * 10 + (conversion[at] - '0'));
        bounded += std::to_string(number);
    };
    // Flags come first, and a leading zero counts as one: "+0250.3f" keeps "+0", cuts the width to
    // 100 and ends as "+0100.3f".
    while (at < conversion.size() && (conversion[at] == '+' || conversion[at] == '-' || conversion[at] == '0'))
        bounded += conversion[at++];
    takeNumber();
    if (at < conversion.size() && conversion[at] == '.') {
        bounded += conversion[at++];
        takeNumber();
    }
    return bounded += conversion.substr(at);
}

/// The conversion is printf's without its percent sign, such as "5.2f". Gives nothing for one that is ill-formed.
std::optional<std::string> formatValue(std::string_view conversion, const Value& value) {
    const std::string format = "%" + boundedConversion(conversion);
    try {
        // The last letter picks the type of the argument: text for "s", a floating-point number
        // for "f", an integer for the rest. "5.2f" with 3.14159 gives " 3.14".
        if (format.ends_with('s'))
            return fmt::sprintf(format, value.toText());
        return format.ends_with('f') ? fmt::sprintf(format, value.toNumber()) : fmt::sprintf(format, value.toInt());
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

std::string entryLines(const KeyedList& list, std::string_view indent) {
    std::string lines;
    for (const auto& entry : list.items())
        lines += fmt::format("\n{}{} -> {}", indent, entry->id, entry->toString());
    return lines;
}

} // namespace

KeyedList::KeyedList(std::string_view id, Override override)
    : id(id),
      allowOverride(override == Override::Allow),
      listClass([](std::string_view groupId) -> Ref<Object> { return make<KeyedList>(groupId); }) {
    // Lists with an id count as well, so an unnamed list made second is "List_1" even if the first
    // had a name.
    const int madeBefore = global<ListCount>().made++;
    if (id.empty())
        this->id = fmt::format("List_{}", madeBefore);
}

KeyedList& KeyedList::add(std::string_view itemId, const Value& value) {
    if (!accepts(value))
        return *this;
    // A replaced value keeps its entry and thus its place in the order. If overriding is refused,
    // the new value is dropped without notice.
    ListItem* present = find(itemId);
    if (!present)
        m_content->items.push_back(make<ListItem>(itemId, value));
    else if (allowOverride)
        present->value = value;
    return *this;
}

KeyedList& KeyedList::remove(std::string_view itemId) {
    // This reference keeps the entry alive after the erase, which may drop the last other one, so
    // that it can still be disposed.
    if (const Ref<ListItem> entry = find(itemId)) {
        std::erase(m_content->items, entry.get());
        entry->dispose();
    }
    return *this;
}

Value KeyedList::item(std::string_view itemId) const {
    const ListItem* entry = find(itemId);
    if (!entry)
        return {};
    // Only texts are filled in; `index` hands out the same entry with its placeholders untouched.
    return entry->value.isText() ? Value(fillPlaceholders(entry->toString())) : entry->value;
}

Value KeyedList::index(int place) const {
    return place >= 0 && place < length() ? items()[place]->value : Value();
}

bool KeyedList::match(const Value& query) const {
    if (query.isText() && find(query.toText()))
        return true;
    return std::any_of(items().begin(), items().end(), [&query](const auto& entry) { return entry->match(query); });
}

int KeyedList::length() const {
    return static_cast<int>(items().size());
}

std::map<std::string, Ref<KeyedList>> KeyedList::groups() const {
    std::map<std::string, Ref<KeyedList>> lists;
    for (const auto& [groupId, group] : m_content->groups) {
        // The factory may make objects that are not lists. Those are left out here, and so also
        // from `merge` and `toListString`.
        if (const auto list = group.as<KeyedList>())
            lists[groupId] = list;
    }
    return lists;
}

KeyedList& KeyedList::restrictTo(const ListType& type) {
    if (std::find(restrict().begin(), restrict().end(), &type) == restrict().end())
        m_content->restrict.push_back(&type);
    return *this;
}

KeyedList& KeyedList::reset() {
    // The entries are taken out before they are disposed, so code run by a dispose already sees an
    // empty list. The groups below are handled likewise.
    for (const auto& entry : std::exchange(m_content->items, {}))
        entry->dispose();
    return *this;
}

KeyedList& KeyedList::resetEverything() {
    reset();
    for (const auto& [groupId, group] : std::exchange(m_content->groups, {})) {
        if (const auto disposable = group.as<IDisposable>())
            disposable->dispose();
    }
    return *this;
}

KeyedList& KeyedList::merge(const KeyedList& other) {
    // The types come first because each entry is then checked against them; otherwise a restricted
    // list could turn away values that the other list allows.
    for (const ListType* type : other.restrict())
        restrictTo(*type);
    takeEntriesOf(other);
    for (const auto& [groupId, otherGroup] : other.groups()) {
        if (KeyedList* ownGroup = group(groupId))
            ownGroup->takeEntriesOf(*otherGroup);
    }
    return *this;
}

Ref<KeyedList> KeyedList::clone() const {
    // Asks the list's own factory, so that a subclass can be cloned as itself. If that makes
    // something other than a list, a plain one is used.
    const Ref<KeyedList> ofListClass = listClass(id).as<KeyedList>();
    const Ref<KeyedList> copy = ofListClass ? ofListClass : make<KeyedList>(id);
    copy->allowOverride = allowOverride;
    // Only the pointer is copied: an entry added through either list shows up in both, and
    // resetting or disposing one empties the other.
    copy->m_content = m_content;
    return copy;
}

KeyedList& KeyedList::from(const XmlElement& xml) {
    return merge(*ListDecoder::decode(&xml));
}

XmlElement KeyedList::exportXml() const {
    return ListEncoder::encode(*this);
}

std::string KeyedList::toListString() const {
    std::string text = id + entryLines(*this, "\t");
    for (const auto& [groupId, group] : groups())
        text += "\n\n\t" + groupId + entryLines(*group, "\t\t");
    return text;
}

void KeyedList::dispose() {
    resetEverything();
    // With the restriction gone, the list takes values of any type again if it is reused.
    m_content->restrict.clear();
}

ListItem* KeyedList::find(std::string_view itemId) const {
    const auto found =
        std::find_if(items().begin(), items().end(), [itemId](const auto& entry) { return entry->id == itemId; });
    return found == items().end() ? nullptr : found->get();
}

Object* KeyedList::findOrMakeGroup(std::string_view groupId) {
    // References into a map survive insertions, so the slot stays valid even if the factory adds
    // other groups. A null result is not final: the next call tries again.
    Ref<Object>& group = m_content->groups[std::string(groupId)];
    if (!group)
        group = listClass(groupId);
    return group;
}

bool KeyedList::accepts(const Value& value) const {
    const auto acceptsValue = [&value](const ListType* type) { return type->accepts(value); };
    return restrict().empty() || std::any_of(restrict().begin(), restrict().end(), acceptsValue);
}

void KeyedList::takeEntriesOf(const KeyedList& other) {
    allowOverride = other.allowOverride;
    for (const auto& entry : other.items())
        add(entry->id, entry->value);
}

/// A placeholder that names no entry, or is ill-formed, stays as it is.
std::string KeyedList::fillPlaceholders(std::string_view text) const {
    constexpr size_t NONE = std::string_view::npos;
    std::string filled;
    // In "Hi %(name)s!" the opening is 3, the closing 9 and the conversion letter 10, so the name
    // is 4 characters from 5 and the conversion is "s". "Hi " and the value are moved to the
    // result, and the search goes on in "!". Inserted text is not searched again, so entries that
    // name each other can't cause an endless loop.
    for (size_t opening = text.find("%("); opening != NONE; opening = text.find("%(")) {
        const size_t closing = text.find(')', opening);
        const size_t conversion = closing == NONE ? NONE : text.find_first_not_of("+-.0123456789", closing + 1);
        // Without a closing bracket or a conversion letter nothing further can be filled, and the
        // rest is appended as it stands.
        if (conversion == NONE)
            break;
        const ListItem* entry = find(text.substr(opening + 2, closing - opening - 2));
        const auto value =
            entry ? formatValue(text.substr(closing + 1, conversion - closing), entry->value) : std::nullopt;
        filled += value ? std::string(text.substr(0, opening)) + *value : std::string(text.substr(0, conversion + 1));
        text.remove_prefix(conversion + 1);
    }
    return filled += text;
}

} // namespace vq
