/*
 * Compares an entry's value with a query and, when the entry is dropped, tells the value so
 * through the interfaces it implements.
 */
#include "sound/list/ListItem.h"

#include "runtime/base/DebugOutput.h"

namespace vq {

ListItem::ListItem(std::string_view id, Value value) : id(id), value(std::move(value)) {}

bool ListItem::match(const Value& query) const {
    debugOutput("[ListItem] Comparing " + toString() + " with " + query.toText());
    return value.isList() || value.isRecord() ? value.isSameAs(query) : value == query;
}

void ListItem::dispose() {
    // The item is emptied first, so a call back into it finds no value, and a second dispose has
    // nothing to tell. A value with several of the interfaces hears through all of them, in this
    // order.
    const Value dropped = std::exchange(value, {});
    if (const auto disposable = dropped.as<IDisposable>())
        disposable->dispose();
    if (const auto killable = dropped.as<Killable>())
        killable->kill();
    if (const auto flushable = dropped.as<Flushable>())
        flushable->flush();
    if (const auto destroyable = dropped.as<Destroyable>())
        destroyable->destroy();
}

} // namespace vq
