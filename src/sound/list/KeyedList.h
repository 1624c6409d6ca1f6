#pragma once

#include "runtime/base/Value.h"
#include "sound/list/IDisposable.h"

#include <map>

namespace vq {

class ListItem;
struct ListType;
struct XmlElement;

/// Values by id in order of first insertion, with named sub-lists and an optional restriction to types.
class KeyedList : public Object, public IDisposable {
public:
    enum class Override { Refuse, Allow };
    using Factory = Ref<Object> (*)(std::string_view id);

    /// Without an id it is called "List_" and the number of lists made before it.
    explicit KeyedList(std::string_view id = "", Override override = Override::Allow);

    std::string id;
    /// Whether `add` replaces an entry that has the id.
    bool allowOverride;
    /// Makes the groups.
    Factory listClass;

    /// A replaced entry is not disposed.
    KeyedList& add(std::string_view itemId, const Value& value);
    /// Disposes the entry.
    KeyedList& remove(std::string_view itemId);
    /// In a text, "%(name)s" stands for the text of the entry of that name. Null without an entry.
    Value item(std::string_view itemId) const;
    /// The value at a place, as it was added.
    Value index(int place) const;
    /// Whether the query is an id or one of the values.
    bool match(const Value& query) const;
    int length() const;
    const std::vector<Ref<ListItem>>& items() const { return m_content->items; }

    /// Made on first use. `T` is the class that `listClass` makes.
    template <class T = KeyedList>
    T* group(std::string_view groupId) {
        return dynamic_cast<T*>(findOrMakeGroup(groupId));
    }
    /// The groups that are lists, by id.
    std::map<std::string, Ref<KeyedList>> groups() const;

    /// From now on only values of this type, or of another that was given, are added.
    KeyedList& restrictTo(const ListType& type);
    const std::vector<const ListType*>& restrict() const { return m_content->restrict; }

    /// Disposes and drops the entries.
    KeyedList& reset();
    /// The groups too.
    KeyedList& resetEverything();
    /// Takes in the other's override switch, restriction, entries and one level of groups.
    KeyedList& merge(const KeyedList& other);
    /// A list that shares this one's restriction, entries and groups.
    Ref<KeyedList> clone() const;

    KeyedList& from(const XmlElement& xml);
    XmlElement exportXml() const;
    std::string toListString() const;

    void dispose() override;

private:
    struct Content {
        std::vector<Ref<ListItem>> items;
        std::map<std::string, Ref<Object>, std::less<>> groups;
        std::vector<const ListType*> restrict;
    };

    ListItem* find(std::string_view itemId) const;
    Object* findOrMakeGroup(std::string_view groupId);
    bool accepts(const Value& value) const;
    void takeEntriesOf(const KeyedList& other);
    std::string fillPlaceholders(std::string_view text) const;

    std::shared_ptr<Content> m_content = std::make_shared<Content>();
};

} // namespace vq
