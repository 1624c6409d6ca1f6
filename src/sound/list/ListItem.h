#pragma once

#include "runtime/base/Value.h"
#include "sound/list/IDisposable.h"

namespace vq {

/// One entry of a `KeyedList`.
class ListItem : public Object, public IDisposable {
public:
    /// Further ways in which a value may want to hear that it is dropped.
    struct Killable {
        virtual void kill() = 0;
    };
    struct Flushable {
        virtual void flush() = 0;
    };
    struct Destroyable {
        virtual void destroy() = 0;
    };

    explicit ListItem(std::string_view id, Value value = {});

    std::string id;
    Value value;

    /// Whether the query is this very value.
    bool match(const Value& query) const;
    std::string toString() const { return value.toText(); }
    /// Tells the value in every way that it understands, and forgets it; that also frees a bitmap's pixels.
    void dispose() override;
};

} // namespace vq
