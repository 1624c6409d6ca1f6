/*
 * Synthesises single notes by adding up decaying sines and filtered noise. A note first gets a
 * frequency for each sample; the sines and the noise both follow that curve and are summed into
 * one buffer, and an envelope then shapes the sum. The instruments are constant data, so a new
 * tone colour needs only a new row in the table.
 */
#include "Instrument.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vq::synth {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double HIGHEST_HERTZ = 14000;
constexpr double INAUDIBLE = 1e-4;
constexpr double VIBRATO_HERTZ = 5.2;
constexpr double VIBRATO_ONSET_SECONDS = 0.35;
constexpr int SINE_STEPS = 4096;

// A partial reads as ratio, gain, decay. Rows without noise keep its default gain of 0, which ends
// the noise loop before its first sample. The pad's first two sines are slightly apart, so they
// beat: at 440 Hz they lie at 438.68 and 441.32, about 2.6 beats a second.
const std::vector<Instrument> INSTRUMENTS = {
    {"marimba", 0.003, 0.25, {{1, 1, 0.35}, {4, 0.28, 0.06}, {9.8, 0.05, 0.02}}},
    {"bell", 0.002, 0.7, {{1, 1, 0.55}, {2, 0.3, 0.3}, {3, 0.14, 0.16}, {5.4, 0.07, 0.06}}},
    {"coin", 0.002, 0.2, {{1, 1, 0.16}, {2.76, 0.32, 0.07}, {5.4, 0.12, 0.03}}},
    {"keys", 0.008, 0.25, {{1, 1, 1.2}, {2, 0.32, 0.6}, {3, 0.1, 0.3}, {4, 0.05, 0.12}}},
    {"pad", 0.5, 0.9, {{0.997, 0.5, 9}, {1.003, 0.5, 9}, {2.002, 0.16, 6}, {2.995, 0.05, 4}}},
    {"flute", 0.045, 0.16, {{1, 1, 3}, {2, 0.2, 2}, {3, 0.07, 1}}, {2, 0.03, 0.3}, 0.005},
    {"horn",
     0.025,
     0.14,
     {{1, 1, 2.5}, {2, 0.62, 2}, {3, 0.42, 1.4}, {4, 0.25, 1}, {5, 0.14, 0.7}, {6, 0.07, 0.5}},
     {1, 0, 1},
     0.006},
    {"bass", 0.008, 0.1, {{1, 1, 0.8}, {2, 0.5, 0.4}, {3, 0.2, 0.2}, {4, 0.07, 0.1}}},
    {"bubble", 0.006, 0.05, {{1, 1, 0.12}, {2, 0.12, 0.05}}},
    {"block", 0.001, 0.04, {{1, 1, 0.022}, {2.4, 0.4, 0.01}}, {3, 0.35, 0.005}},
    {"drum", 0.003, 0.3, {{1, 1, 0.22}, {1.6, 0.3, 0.08}}, {4, 0.25, 0.02}},
    {"shaker", 0.012, 0.06, {}, {1, 1, 0.035}},
    {"cymbal", 0.006, 0.8, {}, {1, 1, 0.45}},
    {"rumble", 0.006, 0.5, {}, {1, 1, 0.38}},
};

/// The sine of a phase counted in turns. A table keeps the build quick.
double sineOfTurns(double turns) {
    static const auto table = [] {
        std::array<double, SINE_STEPS + 1> values{};
        for (int step = 0; step <= SINE_STEPS; ++step)
            values[step] = std::sin(2 * PI * step / SINE_STEPS);
        return values;
    }();
    // Turns must not be negative, or the index would be too. For 1.25 turns, place is 5120 and
    // step 1024, a quarter of the way round, where the sine is 1. The table's extra last entry
    // lets step + 1 be read at the end.
    const double place = turns * SINE_STEPS;
    const auto whole = static_cast<int64_t>(place);
    const auto step = whole % SINE_STEPS;
    return table[step] + (table[step + 1] - table[step]) * (place - static_cast<double>(whole));
}

double decayPerSample(const Partial& partial) {
    return std::exp(-1 / (partial.decay * SAMPLE_RATE));
}

/// The note's frequency at each sample.
std::vector<double> pitchCurve(double fromHertz, double toHertz, double seconds, double vibrato, size_t count) {
    // A constant factor per sample makes the glide even in pitch: from 220 to 440 Hz it passes 311
    // Hz halfway, not 330.
    const double glideStep = std::pow(toHertz / fromHertz, 1 / (seconds * SAMPLE_RATE));
    std::vector<double> curve(count);
    double hertz = fromHertz;
    for (size_t index = 0; index < count; ++index) {
        const double time = static_cast<double>(index) / SAMPLE_RATE;
        const double depth = vibrato * std::min(1.0, time / VIBRATO_ONSET_SECONDS);
        curve[index] = hertz * (1 + depth * sineOfTurns(time * VIBRATO_HERTZ));
        // Past the note's end the frequency holds, so the release rings at the target pitch.
        if (time < seconds)
            hertz *= glideStep;
    }
    return curve;
}

void addSine(std::vector<float>& samples, const std::vector<double>& pitch, const Partial& partial) {
    // Drops the whole partial, judged by the two ends of the curve, which must not be empty. Sines
    // above half the sample rate would fold back as false lower tones.
    if (std::max(pitch.front(), pitch.back()) * partial.ratio > HIGHEST_HERTZ)
        return;
    const double decay = decayPerSample(partial);
    const double turnsPerHertz = partial.ratio / SAMPLE_RATE;
    double gain = partial.gain;
    double turns = 0;
    for (size_t index = 0; index < samples.size() && gain > INAUDIBLE; ++index) {
        samples[index] += static_cast<float>(gain * sineOfTurns(turns));
        // Summing the phase step by step keeps the wave unbroken while the pitch moves.
        turns += pitch[index] * turnsPerHertz;
        gain *= decay;
    }
}

/// White noise through a band-pass filter that follows the pitch. The seed is fixed, so builds are reproducible.
void addNoise(std::vector<float>& samples, const std::vector<double>& pitch, const Partial& noise) {
    const double decay = decayPerSample(noise);
    double gain = noise.gain;
    double low = 0;
    double band = 0;
    uint32_t seed = 1;
    for (size_t index = 0; index < samples.size() && gain > INAUDIBLE; ++index) {
        seed = seed * 1664525 + 1013904223;
        const double white = static_cast<double>(seed) / UINT32_MAX * 2 - 1;
        // The cap is reached at about 7019 Hz. Well above 1, the filter's feedback would grow
        // without bound.
        const double tuning = std::min(1.0, 2 * PI * pitch[index] * noise.ratio / SAMPLE_RATE);
        low += tuning * band;
        band += tuning * (white - low - band);
        // A narrow band holds less energy; this keeps low noise as strong as high noise.
        samples[index] += static_cast<float>(gain * band / std::sqrt(tuning));
        gain *= decay;
    }
}

// Rises from 0 to 1 and is level at both ends, so the envelope has no corners there; a share of
// 0.25 gives about 0.16.
double smoothStep(double share) {
    const double clamped = std::clamp(share, 0.0, 1.0);
    return clamped * clamped * (3 - 2 * clamped);
}

} // namespace

const Instrument* Instrument::named(std::string_view name) {
    const auto found =
        std::find_if(INSTRUMENTS.begin(), INSTRUMENTS.end(), [name](const auto& each) { return each.name == name; });
    return found == INSTRUMENTS.end() ? nullptr : &*found;
}

std::vector<float> Instrument::play(double fromHertz, double toHertz, double seconds) const {
    const double end = seconds + release;
    std::vector<float> samples(static_cast<size_t>(end * SAMPLE_RATE));
    const auto pitch = pitchCurve(fromHertz, toHertz, seconds, vibrato, samples.size());
    for (const Partial& partial : partials)
        addSine(samples, pitch, partial);
    addNoise(samples, pitch, noise);
    for (size_t index = 0; index < samples.size(); ++index) {
        const double time = static_cast<double>(index) / SAMPLE_RATE;
        // Clamping lets both factors rest at 1 in mid-note. For a one-second marimba note the end
        // is 1.25, so the release factor is 1 until second 1 and 0.5 at 1.125.
        samples[index] *= static_cast<float>(smoothStep(time / attack) * smoothStep((end - time) / release));
    }
    return samples;
}

} // namespace vq::synth
