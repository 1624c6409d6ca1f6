/*
 * Renders a score into one or two channels of samples and writes them as a 16-bit PCM wave file.
 * The constructor does all the sound work in a fixed order: notes, room, loop, level, tail. Each
 * step relies on the one before, and the channels keep equal lengths throughout, which the writer
 * needs to interleave them.
 */
#include "Recording.h"

#include "Instrument.h"
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace vq::synth {
namespace {

/// Loudness is the root mean square of the loudest stretch of this length.
constexpr size_t LOUDNESS_WINDOW = SAMPLE_RATE / 10;
constexpr double COMMON_LOUDNESS = 0.16;
/// Leaves room for an effect or two over the music.
constexpr double HIGHEST_PEAK = 0.55;
// Compared with samples after normalising, so it is relative to the final level.
constexpr float SILENCE = 0.002f;
constexpr size_t FADE_OUT_SAMPLES = SAMPLE_RATE / 50;

// Long enough for the echoes to die: the longest line, 2040 samples, goes round about 43 times in
// it, and 0.8 to that power is below 0.0001.
constexpr size_t ROOM_TAIL = 2 * SAMPLE_RATE;
// The lengths share no common factor, so the echoes of different lines seldom fall together.
constexpr size_t ECHO_DELAYS[] = {1213, 1381, 1523, 1699, 1867, 2011};
constexpr size_t DIFFUSION_DELAYS[] = {431, 149};
// Makes the right channel's echoes differ from the left's, which gives the room width.
constexpr size_t RIGHT_CHANNEL_SPREAD = 29;
constexpr float ECHO_FEEDBACK = 0.8f;
constexpr float ECHO_DAMPING = 0.4f;

/// Adds the ever duller echoes between two walls.
void addEchoes(const std::vector<float>& dry, size_t delay, std::vector<float>& wet) {
    std::vector<float> line(delay);
    float dulled = 0;
    for (size_t index = 0; index < dry.size(); ++index) {
        // The line is a ring: this slot holds what was written one delay ago, and must be read
        // before it is overwritten below.
        float& echo = line[index % delay];
        wet[index] += echo / std::size(ECHO_DELAYS);
        // A low-pass filter inside the feedback path, so each round trip loses more of the high
        // tones.
        dulled += (1 - ECHO_DAMPING) * (echo - dulled);
        echo = dry[index] + dulled * ECHO_FEEDBACK;
    }
}

/// An all-pass filter: smears single echoes without colouring them.
void diffuse(std::vector<float>& samples, size_t delay) {
    std::vector<float> line(delay);
    for (size_t index = 0; index < samples.size(); ++index) {
        float& delayed = line[index % delay];
        const float fed = samples[index] + delayed / 2;
        samples[index] = delayed - fed / 2;
        delayed = fed;
    }
}

double loudnessOf(const std::vector<float>& samples) {
    double energy = 0;
    double highest = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        // A running sum: the newest square enters and the one that leaves the window is taken off.
        // A sound shorter than the window is still divided by its full length, and so measures
        // quieter.
        energy += samples[index] * samples[index];
        if (index >= LOUDNESS_WINDOW)
            energy -= samples[index - LOUDNESS_WINDOW] * samples[index - LOUDNESS_WINDOW];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / LOUDNESS_WINDOW);
}

void writeLittleEndian(std::ostream& file, size_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
        file.put(static_cast<char>(value >> (8 * byte)));
}

} // namespace

Recording::Recording(const Score& score) {
    const bool stereo =
        std::any_of(score.voices.begin(), score.voices.end(), [](const Voice& voice) { return voice.pan != 0; });
    m_channels.resize(stereo ? 2 : 1);
    const double samplesPerBeat = SAMPLE_RATE * 60 / score.tempo;
    for (const Voice& voice : score.voices)
        addVoice(voice, samplesPerBeat);
    // Must be asked before addRoom, whose tail would make an empty channel look filled.
    if (m_channels.front().empty())
        throw std::runtime_error("the score has no notes");
    addRoom(score.room);
    // Folding comes after the room so that the echoes wrap round too, and before normalising
    // because the overlap changes the level. A loop is not trimmed, as its length must match its
    // beats: 16 beats at tempo 120 are 352800 samples.
    if (score.loopBeats > 0)
        foldIntoLoop(static_cast<size_t>(std::lround(score.loopBeats * samplesPerBeat)));
    normalise(score.level);
    if (score.loopBeats <= 0)
        trimTail();
}

void Recording::addVoice(const Voice& voice, double samplesPerBeat) {
    // Maps a pan of -1 to 1 onto a quarter circle, so the summed power of both sides stays the
    // same. A pan of 0 gives each side about 0.71 of the gain, and -1 gives all to the left.
    const double panAngle = (voice.pan + 1) * std::numbers::pi / 4;
    const double gains[] = {voice.gain * std::cos(panAngle), voice.gain * std::sin(panAngle)};
    for (const Note& note : voice.notes) {
        const double seconds = note.length * samplesPerBeat / SAMPLE_RATE;
        const auto tone = voice.instrument->play(note.fromHertz, note.toHertz, seconds);
        const auto start = static_cast<size_t>(note.start * samplesPerBeat);
        for (size_t side = 0; side < m_channels.size(); ++side) {
            Channel& channel = m_channels[side];
            // Grows only when needed and fills with silence, so notes may overlap and come in any
            // order.
            channel.resize(std::max(channel.size(), start + tone.size()));
            for (size_t index = 0; index < tone.size(); ++index)
                channel[start + index] += static_cast<float>(tone[index] * gains[side]);
        }
    }
}

void Recording::addRoom(double share) {
    for (size_t side = 0; side < m_channels.size(); ++side) {
        Channel& dry = m_channels[side];
        // Lengthened before the echoes are computed, since they are only worked out as far as the
        // dry sound reaches.
        dry.resize(dry.size() + ROOM_TAIL);
        Channel wet(dry.size());
        for (const size_t delay : ECHO_DELAYS)
            addEchoes(dry, delay + side * RIGHT_CHANNEL_SPREAD, wet);
        for (const size_t delay : DIFFUSION_DELAYS)
            diffuse(wet, delay);
        for (size_t index = 0; index < dry.size(); ++index)
            dry[index] += static_cast<float>(wet[index] * share);
    }
}

/// What rings on past the end is laid over the beginning, so the join cannot be heard.
void Recording::foldIntoLoop(size_t length) {
    for (Channel& channel : m_channels) {
        // With a length of 100, samples 100 and 200 both land on 0. A channel shorter than the
        // loop is padded with silence by the resize.
        for (size_t index = length; index < channel.size(); ++index)
            channel[index % length] += channel[index];
        channel.resize(length);
    }
}

void Recording::normalise(double decibels) {
    double loudness = 0;
    double peak = 0;
    for (const Channel& channel : m_channels) {
        loudness = std::max(loudness, loudnessOf(channel));
        for (const float sample : channel)
            peak = std::max<double>(peak, std::abs(sample));
    }
    // One gain for all channels keeps their balance. The smaller limit wins: at level 0, loudness
    // 0.08 asks for a gain of 2, but a peak of 0.5 allows only 1.1.
    const double gain = std::min(COMMON_LOUDNESS * std::pow(10, decibels / 20) / loudness, HIGHEST_PEAK / peak);
    for (Channel& channel : m_channels) {
        for (float& sample : channel)
            sample *= static_cast<float>(gain);
    }
}

void Recording::trimTail() {
    size_t audible = 0;
    for (const Channel& channel : m_channels) {
        const auto last =
            std::find_if(channel.rbegin(), channel.rend(), [](float sample) { return std::abs(sample) > SILENCE; });
        // Counts the samples up to and including the last audible one, or 0 if there is none. The
        // longer channel decides for both.
        audible = std::max(audible, static_cast<size_t>(channel.rend() - last));
    }
    for (Channel& channel : m_channels) {
        // The fade lies wholly after the last audible sample, which keeps its strength; the final
        // sample becomes 0.
        channel.resize(audible + FADE_OUT_SAMPLES);
        for (size_t fromEnd = 0; fromEnd < FADE_OUT_SAMPLES; ++fromEnd)
            channel[channel.size() - 1 - fromEnd] *= static_cast<float>(fromEnd) / FADE_OUT_SAMPLES;
    }
}

// The stream must be in binary mode, since text mode on Windows would add bytes.
void Recording::writeWave(std::ostream& file) const {
    constexpr size_t FORMAT_BYTES = 16;
    // Four bytes for "WAVE", 24 for the format chunk and 8 for the head of the data chunk.
    constexpr size_t HEADER_BYTES_AFTER_SIZE = 36;
    constexpr size_t FORMAT_PCM = 1;
    const size_t frames = m_channels.front().size();
    const size_t frameBytes = m_channels.size() * sizeof(int16_t);
    file << "RIFF";
    writeLittleEndian(file, HEADER_BYTES_AFTER_SIZE + frames * frameBytes, 4);
    file << "WAVEfmt ";
    writeLittleEndian(file, FORMAT_BYTES, 4);
    writeLittleEndian(file, FORMAT_PCM, 2);
    writeLittleEndian(file, m_channels.size(), 2);
    writeLittleEndian(file, SAMPLE_RATE, 4);
    writeLittleEndian(file, SAMPLE_RATE * frameBytes, 4);
    writeLittleEndian(file, frameBytes, 2);
    writeLittleEndian(file, 8 * sizeof(int16_t), 2);
    file << "data";
    writeLittleEndian(file, frames * frameBytes, 4);
    for (size_t frame = 0; frame < frames; ++frame) {
        // Normalising keeps peaks at 0.55, about 18022 here, so the value fits 16 bits. The cast
        // turns negative samples into two's complement: -1 is written as FF FF.
        for (const Channel& channel : m_channels)
            writeLittleEndian(file, static_cast<uint16_t>(std::lround(channel[frame] * INT16_MAX)), 2);
    }
}

} // namespace vq::synth
