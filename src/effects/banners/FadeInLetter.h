#pragma once

#include "runtime/art/MovieClip.h"

namespace vq {

/// A letter of an animated text, which fades in and grows to the size at which it was placed.
class FadeInLetter : public MovieClip {
public:
    /// One whose name begins with "letter" starts at once; any other waits for `init`.
    FadeInLetter(std::string_view symbolName, std::string name, double placedScale = 1);

    void init();

private:
    void update();

    Point m_scaled{1, 1};
};

} // namespace vq
