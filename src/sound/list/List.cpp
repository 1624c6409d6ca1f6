/*
 * Keeps an ordered run of entries with ids, plus groups by id, all held in m_content. New entries
 * go through add, which applies the restrictions and the override flag, while find does the lookup
 * by id for adding, removing, reading and filling placeholders. merge, and through it from, feeds
 * another list's entries back into add, so the same rules hold for them. remove and the resets
 * also dispose of the entries that they drop.
 */
#include "sound/list/List.h"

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

/// The conversion is printf's without its percent sign, such as "5.2f". Gives nothing for one that is ill-formed.
std::optional<std::string> formatValue(std::string_view conversion, const Value& value) {
    const std::string format = "%" + std::string(conversion);
    try {
        // The last letter picks how the value is read: "s" as text, "f" as a number, and whatever
        // else as an integer. With "5.2f", 3.14159 becomes " 3.14", padded to five characters.
        if (format.ends_with('s'))
            return fmt::sprintf(format, value.toText());
        return format.ends_with('f') ? fmt::sprintf(format, value.toNumber()) : fmt::sprintf(format, value.toInt());
    } catch (const fmt::format_error&) {
        return std::nullopt;
    }
}

std::string entryLines(const List& list, std::string_view indent) {
    std::string lines;
    for (const auto& entry : list.items())
        lines += fmt::format("\n{}{} -> {}", indent, entry->id, entry->toString());
    return lines;
}

} // namespace

List::List(std::string_view id, Override override)
    : id(id),
      allowOverride(override == Override::Allow),
      listClass([](std::string_view groupId) -> Ref<Object> { return make<List>(groupId); }) {
    // Named lists count too: if the first two lists made have ids, a third without one becomes
    // "List_2".
    const int madeBefore = global<ListCount>().made++;
    if (id.empty())
        this->id = fmt::format("List_{}", madeBefore);
}

// A value that the restrictions refuse is dropped silently, and so is a second value for a known
// id unless allowOverride is set. An override keeps the entry's place in the order.
List& List::add(std::string_view itemId, const Value& value) {
    if (!accepts(value))
        return *this;
    ListItem* present = find(itemId);
    if (!present)
        m_content->items.push_back(make<ListItem>(itemId, value));
    else if (allowOverride)
        present->value = value;
    return *this;
}

List& List::remove(std::string_view itemId) {
    // The Ref keeps the entry alive once it has left the list, so that it can still be disposed
    // of.
    if (const Ref<ListItem> entry = find(itemId)) {
        std::erase(m_content->items, entry.get());
        entry->dispose();
    }
    return *this;
}

Value List::item(std::string_view itemId) const {
    const ListItem* entry = find(itemId);
    if (!entry)
        return {};
    // Only texts have their placeholders filled; index, by contrast, hands out the stored value as
    // it is.
    return entry->value.isText() ? Value(fillPlaceholders(entry->toString())) : entry->value;
}

Value List::index(int place) const {
    return place >= 0 && place < length() ? items()[place]->value : Value();
}

bool List::match(const Value& query) const {
    if (query.isText() && find(query.toText()))
        return true;
    return std::any_of(items().begin(), items().end(), [&query](const auto& entry) { return entry->match(query); });
}

int List::length() const {
    return static_cast<int>(items().size());
}

std::map<std::string, Ref<List>> List::groups() const {
    std::map<std::string, Ref<List>> lists;
    for (const auto& [groupId, group] : m_content->groups) {
        if (const auto list = group.as<List>())
            lists[groupId] = list;
    }
    return lists;
}

List& List::restrictTo(const ListType& type) {
    // Comparing addresses is enough because ListType::named hands out pointers into one fixed
    // table. Entries already in the list are not tested against the new type.
    if (std::find(restrict().begin(), restrict().end(), &type) == restrict().end())
        m_content->restrict.push_back(&type);
    return *this;
}

List& List::reset() {
    // The list is emptied before the first dispose runs, so code called from there that changes
    // this list cannot disturb the loop.
    for (const auto& entry : std::exchange(m_content->items, {}))
        entry->dispose();
    return *this;
}

List& List::resetEverything() {
    reset();
    for (const auto& [groupId, group] : std::exchange(m_content->groups, {})) {
        if (const auto disposable = group.as<IDisposable>())
            disposable->dispose();
    }
    return *this;
}

List& List::merge(const List& other) {
    // Restrictions come first, so that the incoming entries are tested against the combined set.
    // Types add up: a list for numbers merged with one for texts takes both, whereas a list
    // without restrictions becomes narrower.
    for (const ListType* type : other.restrict())
        restrictTo(*type);
    takeEntriesOf(other);
    for (const auto& [groupId, otherGroup] : other.groups()) {
        // A group takes over the other group's flag and entries, but not its restrictions.
        if (List* ownGroup = group(groupId))
            ownGroup->takeEntriesOf(*otherGroup);
    }
    return *this;
}

Ref<List> List::clone() const {
    // listClass may yield some other kind of object, in which case a plain List stands in.
    const Ref<List> ofListClass = listClass(id).as<List>();
    const Ref<List> copy = ofListClass ? ofListClass : make<List>(id);
    copy->allowOverride = allowOverride;
    copy->m_content = m_content;
    return copy;
}

List& List::from(const XmlElement& xml) {
    // decode gives null only for a null pointer, which the address of a reference never is.
    return merge(*ListDecoder::decode(&xml));
}

XmlElement List::exportXml() const {
    return ListEncoder::encode(*this);
}

std::string List::toListString() const {
    std::string text = id + entryLines(*this, "\t");
    for (const auto& [groupId, group] : groups())
        text += "\n\n\t" + groupId + entryLines(*group, "\t\t");
    return text;
}

void List::dispose() {
    resetEverything();
    m_content->restrict.clear();
}

ListItem* List::find(std::string_view itemId) const {
    // Searches from the front, so a lookup takes longer as the list grows. The list still owns
    // what is returned.
    const auto found =
        std::find_if(items().begin(), items().end(), [itemId](const auto& entry) { return entry->id == itemId; });
    return found == items().end() ? nullptr : found->get();
}

Object* List::findOrMakeGroup(std::string_view groupId) {
    // The lookup creates an empty slot for a new id, which listClass then fills. If it yields
    // null, the next call tries again.
    Ref<Object>& group = m_content->groups[std::string(groupId)];
    if (!group)
        group = listClass(groupId);
    return group;
}

bool List::accepts(const Value& value) const {
    const auto acceptsValue = [&value](const ListType* type) { return type->accepts(value); };
    // One accepting type is enough, and no restriction at all means that everything is accepted.
    return restrict().empty() || std::any_of(restrict().begin(), restrict().end(), acceptsValue);
}

void List::takeEntriesOf(const List& other) {
    allowOverride = other.allowOverride;
    for (const auto& entry : other.items())
        add(entry->id, entry->value);
}

/// A placeholder that names no entry, or is ill-formed, stays as it is.
std::string List::fillPlaceholders(std::string_view text) const {
    constexpr size_t NONE = std::string_view::npos;
    std::string filled;
    // Take "Score %(pts)5.1f!" with pts at 3.14: opening is 6, closing 11 and conversion 15, so
    // the id is "pts", the conversion "5.1f" and the outcome "Score   3.1!". Finished text moves
    // to filled and is cut from the input, so a placeholder inside an inserted value is not
    // expanded in turn.
    for (size_t opening = text.find("%("); opening != NONE; opening = text.find("%(")) {
        const size_t closing = text.find(')', opening);
        const size_t conversion = closing == NONE ? NONE : text.find_first_not_of("+-.0123456789", closing + 1);
        // Without a closing bracket or a conversion letter nothing further can be filled, and the
        // remaining text is appended unchanged below.
        if (conversion == NONE)
            break;
        const ListItem* entry = find(text.substr(opening + 2, closing - opening - 2));
        const auto value = entry ? formatValue(text.substr(closing + 1, conversion - closing), entry->value) : std::nullopt;
        filled += value ? std::string(text.substr(0, opening)) + *value : std::string(text.substr(0, conversion + 1));
        text.remove_prefix(conversion + 1);
    }
    return filled += text;
}

} // namespace vq
