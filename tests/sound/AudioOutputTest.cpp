/*
 * Listens to what the audio output really produces and checks the shipped clips sample by sample.
 * The fixture points SDL at a file through environment variables, a test opens the output and
 * starts sounds, and listen() cuts the next second out of the growing file for peakOf() to
 * measure. Two clocks are at work: advance() moves the game's time, while SDL writes in real time,
 * so a change reaches the file with a delay.
 */
#include "runtime/audio/AudioOutput.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Resources.h"
#include "sound/SoundAssets.h"
#include "support/HeadlessTest.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace vq {
namespace {

using Samples = std::vector<int16_t>;

constexpr size_t WAVE_HEADER_BYTES = 44;
constexpr size_t CHANNEL_COUNT_OFFSET = 22;
// 44100 frames of two channels with two bytes each, or 176,400 bytes.
constexpr size_t OUTPUT_BYTES_PER_SECOND = 44100 * 4;
// About 6% of the 16-bit full scale of 32767.
constexpr int AUDIBLE = 2000;

// Copies the bytes, since a string_view need not be aligned for int16_t. An odd byte at the end is
// dropped.
Samples samplesOf(std::string_view bytes) {
    Samples samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
}

// Samples of the channels alternate, so a stride of 2 picks one channel: first 0 is the left,
// first 1 the right. No samples give a peak of 0.
int peakOf(const Samples& samples, size_t first = 0, size_t stride = 1) {
    int peak = 0;
    for (size_t index = first; index < samples.size(); index += stride)
        peak = std::max(peak, std::abs(samples[index]));
    return peak;
}

/// Plays through SDL's disk driver, which writes to a file what a sound card would get.
class AudioOnDisk : public HeadlessTest {
protected:
    AudioOnDisk() {
        // SDL reads these when the output is opened, so they must be set before openAudioOutput().
        // The member m_path is already initialised when the constructor's body runs.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_path.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        SoundAssets::init();
    }
    ~AudioOnDisk() override { std::filesystem::remove(m_path); }

    /// The next second of output. SDL's thread runs on real time, so this has to wait for it.
    Samples listen() {
        advance(1ms);
        const size_t start = std::filesystem::file_size(m_path);
        // Bounded by real time, so a stalled writer fails the read below instead of hanging the
        // test.
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (std::filesystem::file_size(m_path) < start + OUTPUT_BYTES_PER_SECOND &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        std::string bytes(OUTPUT_BYTES_PER_SECOND, '\0');
        std::ifstream file(m_path, std::ios::binary);
        EXPECT_TRUE(file.seekg(static_cast<std::streamoff>(start)).read(bytes.data(), std::ssize(bytes)));
        return samplesOf(bytes);
    }

private:
    std::string m_path = fmt::format("{}velquist-audio-{}.raw", testing::TempDir(), getpid());
};

TEST_F(AudioOnDisk, AnEffectIsAudibleUnlessItsGroupIsMuted) {
    ASSERT_TRUE(openAudioOutput());
    SoundAssets::mute(SoundAssets::SOUNDFX_GROUP);
    // Started while muted and endless, so the same playback must still be running when the group
    // is unmuted.
    SoundAssets::play(SoundAssets::SELL_GAIN, SoundAssets::SOUNDFX_GROUP, SoundAssets::ENDLESS);
    EXPECT_EQ(peakOf(listen()), 0);
    SoundAssets::unmute(SoundAssets::SOUNDFX_GROUP);
    EXPECT_GT(peakOf(listen()), AUDIBLE);
}

TEST_F(AudioOnDisk, MusicMutedInMidFadeStaysSilent) {
    ASSERT_TRUE(openAudioOutput());
    SoundAssets::playFaded(SoundAssets::LOBBY_BG, SoundAssets::MUSIC_GROUP, 2000, SoundAssets::ENDLESS);
    advance(1500ms);
    EXPECT_GT(peakOf(listen()), AUDIBLE / 2);
    SoundAssets::mute(SoundAssets::MUSIC_GROUP);
    listen(); // What was mixed before the mute is still on its way to the file.
    // Goes past the end of the 2000 ms fade, which must not bring the volume back up.
    advance(2s);
    EXPECT_EQ(peakOf(listen()), 0);
}

TEST_F(AudioOnDisk, PanAndMasterVolumeReachTheOutput) {
    ASSERT_TRUE(openAudioOutput());
    Sound::named("Sound_Buy")->play(100, 1000, {.volume = 1, .pan = 1});
    const Samples panned = listen();
    EXPECT_EQ(peakOf(panned, 0, 2), 0);
    EXPECT_GT(peakOf(panned, 1, 2), AUDIBLE);

    Mixer::shared().setSoundTransform({.volume = 0.5});
    // Discards a second in which output from before the volume change may still be found.
    listen();
    EXPECT_NEAR(peakOf(listen()), peakOf(panned) / 2.0, 50);
}

TEST_F(AudioOnDisk, WithoutASoundCardEndsAreStillReported) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    EXPECT_FALSE(openAudioOutput());
    SoundAssets::play(SoundAssets::BUY);
    advance(100ms);
    // The clip has to last and then end by the game's clock even though no device consumes it.
    EXPECT_TRUE(SoundAssets::isPlaying(SoundAssets::BUY));
    advance(2s);
    EXPECT_FALSE(SoundAssets::isPlaying(SoundAssets::BUY));
}

TEST(Clips, NoneClipsAndAllBeginEndOrJoinWithoutAClick) {
    ASSERT_FALSE(resourcePaths("sound/").empty());
    for (const std::string& path : resourcePaths("sound/")) {
        SCOPED_TRACE(path);
        const Samples samples = samplesOf(resource(path).substr(WAVE_HEADER_BYTES));
        EXPECT_GT(peakOf(samples), 2 * AUDIBLE);
        // The upper limit is about 19,660, which leaves headroom for clips that sound together.
        EXPECT_LT(peakOf(samples), INT16_MAX * 0.6);

        // The step from the last sample to the first is no steeper than the waveform around it.
        const size_t channels = resource(path)[CHANNEL_COUNT_OFFSET];
        constexpr size_t AROUND = 200;
        // Puts the last 200 samples before the first 200, as a loop would play them. 200 is even,
        // so left and right keep their places in a stereo clip.
        Samples join(samples.end() - AROUND, samples.end());
        join.insert(join.end(), samples.begin(), samples.begin() + AROUND);
        int steepest = 0;
        int atJoin = 0;
        for (size_t index = channels; index < join.size(); ++index) {
            // Each sample is compared with the previous one of its own channel. Only the first
            // frame after the seam counts as the join: index 200 in mono, 200 and 201 in stereo.
            int& record = index >= AROUND && index < AROUND + channels ? atJoin : steepest;
            record = std::max(record, std::abs(join[index] - join[index - channels]));
        }
        EXPECT_LE(atJoin, steepest);
        // A loop may start and end away from zero as long as its ends meet; other clips must begin
        // and end in silence.
        if (!path.ends_with("Loop.wav")) {
            EXPECT_EQ(std::abs(samples.front()) + std::abs(samples.back()), 0);
        }
    }
}

} // namespace
} // namespace vq
