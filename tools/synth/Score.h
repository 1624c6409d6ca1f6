#pragma once

#include <istream>
#include <vector>

namespace vq::synth {

struct Instrument;

struct Note {
    double start; ///< In beats, like the length.
    double length;
    double fromHertz;
    double toHertz;
};

/// What one instrument plays.
struct Voice {
    const Instrument* instrument = nullptr;
    double gain = 1;
    double pan = 0; ///< From -1 (left) to 1 (right).
    std::vector<Note> notes;
};

/// A sound as it is written down; assets/sound/README.md describes the notation.
struct Score {
    double tempo = 120;
    double beatsPerBar = 4;
    double loopBeats = 0; ///< 0 for a sound that plays once.
    double room = 0;      ///< The share of reverberation.
    double level = 0;     ///< Decibels above the common loudness.
    std::vector<Voice> voices;

    /// Throws std::runtime_error, naming the line, for anything it cannot read.
    static Score read(std::istream& text);
};

} // namespace vq::synth
