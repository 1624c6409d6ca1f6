/*
 * Turns a list into an XML tree: the restrictions, then the list's own entries, then one element
 * for each group with its entries. Values are written as plain text without their type, which
 * leaves it to the decoder to work the type out again.
 */
#include "sound/list/ListEncoder.h"

#include "sound/list/KeyedList.h"
#include "sound/list/ListItem.h"
#include "sound/list/ListType.h"

namespace vq {
namespace {

XmlElement elementFor(const char* name, const std::string& id, const KeyedList& list) {
    return {.name = name, .attributes = {{"id", id}, {"allowOverride", list.allowOverride ? "true" : "false"}}};
}

void appendEntries(const KeyedList& list, XmlElement& element) {
    // This is the stored text, with placeholders still unfilled.
    for (const auto& entry : list.items())
        element.children.push_back({.name = "item", .attributes = {{"id", entry->id}}, .text = entry->toString()});
}

} // namespace

XmlElement ListEncoder::encode(const KeyedList& list) {
    XmlElement root = elementFor("list", list.id, list);
    // Written even when the list has no restrictions. It is filled before root gets more children,
    // since adding those may move the existing ones in memory and leave this reference dangling.
    XmlElement& restriction = root.children.emplace_back(XmlElement{.name = "restrict"});
    for (const ListType* type : list.restrict())
        restriction.children.push_back({.name = "item", .text = std::string(type->name)});
    appendEntries(list, root);
    for (const auto& [id, group] : list.groups())
        appendEntries(*group, root.children.emplace_back(elementFor("group", id, *group)));
    return root;
}

} // namespace vq
