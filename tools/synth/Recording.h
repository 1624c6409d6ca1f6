#pragma once

#include <ostream>
#include <vector>

namespace vq::synth {

struct Score;
struct Voice;

/// A score played into samples, at the loudness that all sounds share. It is in stereo only when a voice is panned.
class Recording {
public:
    explicit Recording(const Score& score);

    /// 16-bit PCM.
    void writeWave(std::ostream& file) const;

private:
    using Channel = std::vector<float>;

    void addVoice(const Voice& voice, double samplesPerBeat);
    void addRoom(double share);
    void foldIntoLoop(size_t length);
    void normalise(double decibels);
    void trimTail();

    std::vector<Channel> m_channels;
};

} // namespace vq::synth
