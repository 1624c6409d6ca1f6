#pragma once

#include <string_view>
#include <vector>

namespace vq::synth {

constexpr int SAMPLE_RATE = 44100;

/// One sine of an instrument's tone.
struct Partial {
    double ratio; ///< Frequency, as a multiple of the note's.
    double gain;
    double decay; ///< Seconds in which it falls to about a third.
};

/// A tone colour: a few sines and a breath of noise under one envelope.
struct Instrument {
    std::string_view name;
    double attack;  ///< Seconds to swell from silence.
    double release; ///< Seconds to die away after the note's end.
    std::vector<Partial> partials;
    Partial noise{1, 0, 1}; ///< Its ratio is the centre of the noise's band.
    double vibrato = 0;     ///< Depth, as a share of the frequency.

    /// Null for an unknown name.
    static const Instrument* named(std::string_view name);

    /// One note, gliding from one frequency to the other; it begins and ends in silence.
    std::vector<float> play(double fromHertz, double toHertz, double seconds) const;
};

} // namespace vq::synth
