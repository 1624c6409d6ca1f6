#pragma once

namespace vq {

/// How loud something sounds, from 0 to 1, and where, from -1 (left) to 1 (right).
struct SoundTransform {
    double volume = 1;
    double pan = 0;
};

} // namespace vq
