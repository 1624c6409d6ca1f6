#pragma once

#include "runtime/base/Value.h"
#include "sound/SoundControl.h"

namespace vq {

class EventDispatcher;
class KeyedList;
class SoundGlobal;
class SoundItem;

/// Sound items by id, and named groups that are managers themselves. Playing, stopping, the volume and the pan reach
/// the manager's own items, not those of its groups.
class SoundManager : public SoundControl {
public:
    explicit SoundManager(std::string_view id = "");

    /// The value is a `Sound` or the name of a built-in clip; anything else gives an item without a sound. An unknown
    /// name adds nothing and gives null. An item that had the id is replaced, and plays on.
    SoundItem* add(std::string_view id, const Value& value = {});
    SoundManager& remove(std::string_view id);
    SoundItem* item(std::string_view id) const;
    /// In order of insertion.
    std::vector<Ref<SoundItem>> items() const;
    /// Made on first use.
    SoundManager& group(std::string_view id);
    bool match(const Value& query) const;
    int length() const;
    SoundGlobal& global();

    void addContextMenu(EventDispatcher& target);

    SoundManager& play(int loops = 0, int delaySeconds = 0) override;
    SoundManager& pause() override;
    SoundManager& stop() override;

    /// That of the first item, like the pan; 0 without items.
    double volume() const override;
    void setVolume(double volume) override;
    double pan() const override;
    void setPan(double pan) override;

    void dispose() override;

private:
    Ref<KeyedList> m_list;
    Ref<SoundGlobal> m_global;
};

/// The root manager.
SoundManager& sound();

} // namespace vq
