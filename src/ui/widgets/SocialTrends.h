#pragma once

#include "runtime/display/Sprite.h"

namespace vq {

class Logo;
class TextField;
class TooltipData;
class UserProfile;

/// The strip of the buy form that tells how many players trade an instrument, with the faces of three.
class SocialTrends : public Sprite {
public:
    SocialTrends();

    int count() const { return m_count; }
    /// Shows the number at once.
    void writeCount(int count);
    /// Counts up or down to the number, after half a second.
    void setCount(int count);
    void updateUsers(const std::vector<Ref<UserProfile>>& users);

private:
    struct Slot {
        Ref<Logo> avatar;
        Ref<TooltipData> tooltip;
    };

    void buildTitle();
    void buildSlot(int index);

    Ref<TextField> m_countText;
    std::vector<Slot> m_slots;
    int m_count = 0;
};

} // namespace vq
