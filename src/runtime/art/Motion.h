#pragma once

#include "runtime/tween/Ease.h"

#include <array>
#include <vector>

namespace vq {

class DisplayObject;

/// Where a piece of art stands in its parent. Internal to the runtime.
struct Placement {
    enum Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, PropertyCount };

    std::array<double, PropertyCount> values = {0, 0, 1, 1, 0, 1};

    void applyTo(DisplayObject& view) const;
};

/// The key frames of a `data-keys` attribute. Each property runs between the keys that name it; until its first key
/// it comes from the resting placement, and after its last it holds.
class Motion {
public:
    Motion() = default;
    /// Throws std::runtime_error for a text that it cannot read.
    Motion(std::string_view keys, const Placement& rest);

    bool isEmpty() const { return m_lastFrame == 0; }
    int lastFrame() const { return m_lastFrame; }
    /// Writes only the properties that have keys.
    void applyTo(DisplayObject& view, int frame) const;

private:
    struct Key {
        int frame;
        double value;
        Ease ease;
    };

    void readKey(std::string_view text, const Placement& rest);
    static double valueAt(const std::vector<Key>& track, int frame);

    std::array<std::vector<Key>, Placement::PropertyCount> m_tracks;
    int m_lastFrame = 0;
};

} // namespace vq
