/*
 * Builds a list from an XML element by setting its flag and restrictions first and then adding the
 * entries in document order. Entry texts pass through toNative, and the list's own add decides
 * whether they are kept.
 */
#include "sound/list/ListDecoder.h"

#include "sound/list/KeyedList.h"
#include "sound/list/ListType.h"
#include "sound/list/TextConverters.h"

namespace vq {
namespace {

void readOverride(const XmlElement& element, KeyedList& list) {
    if (const std::string text = element.attribute("allowOverride"); !text.empty())
        list.allowOverride = toBoolean(text);
}

void readRestriction(const XmlElement& element, KeyedList& list) {
    // Names that ListType does not know are passed over.
    for (const XmlElement& child : element.children) {
        if (const ListType* type = ListType::named(child.text))
            list.restrictTo(*type);
    }
}

void readEntry(const XmlElement& element, KeyedList& list) {
    list.add(element.attribute("id"), toNative(element.text));
}

void readGroup(const XmlElement& element, KeyedList& group) {
    readOverride(element, group);
    // Whatever its name, a child here is read as an entry, so groups do not nest.
    for (const XmlElement& child : element.children)
        readEntry(child, group);
}

} // namespace

Ref<KeyedList> ListDecoder::decode(const XmlElement* xml) {
    if (!xml)
        return nullptr;
    const auto list = make<KeyedList>();
    list->id = xml->attribute("id");
    // add consults both the flag and the restrictions, so they must be in place before the first
    // entry. With items "a" = 1 and then "a" = 2, the flag decides whether 2 or 1 remains.
    readOverride(*xml, *list);
    if (const XmlElement* restriction = xml->child("restrict"))
        readRestriction(*restriction, *list);
    for (const XmlElement& child : xml->children) {
        if (child.name == "item")
            readEntry(child, *list);
        else if (child.name == "group")
            readGroup(child, *list->group(child.attribute("id")));
    }
    return list;
}

} // namespace vq
