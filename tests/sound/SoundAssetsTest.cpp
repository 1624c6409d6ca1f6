/*
 * Checks named sounds through their groups, against the volumes and playbacks the mixer really
 * holds. SoundAssets starts, fades, mutes and stops a sound by id and group, and heardVolume()
 * reads the outcome from the mixer and not from the control. Time moves only by advance(), so a
 * fade can be measured halfway. Several tests rely on 0.7 being the lobby music's normal volume.
 */
#include "sound/SoundAssets.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "sound/SoundItem.h"
#include "sound/SoundManager.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

constexpr const char* MUSIC = SoundAssets::MUSIC_GROUP;
constexpr const char* EFFECTS = SoundAssets::SOUNDFX_GROUP;
constexpr const char* LOBBY = SoundAssets::LOBBY_BG;
// Leeway for a fade that moves in steps and may be one short of the exact value.
constexpr double ONE_STEP = 0.02;

class NamedSounds : public HeadlessTest {
protected:
    NamedSounds() { SoundAssets::init(); }

    // With Replay::Avoid a start returns null while the music is already playing.
    static SoundControl* startLobbyMusic(int milliseconds) {
        return SoundAssets::playFaded(LOBBY, MUSIC, milliseconds, SoundAssets::ENDLESS, 0, SoundAssets::Replay::Avoid);
    }

    /// The volume of the only playback.
    static double heardVolume() {
        // With no playback, or more than one, the result is NaN, which equals nothing and so fails
        // the comparison.
        const auto playbacks = Mixer::shared().playbacks();
        return playbacks.size() == 1 ? playbacks.front()->soundTransform().volume : NOT_A_NUMBER;
    }
};

TEST_F(NamedSounds, TwentyIdsPlaySeventeenClips) {
    sound().group(MUSIC).play();
    sound().group(EFFECTS).play();
    advance(1ms);
    std::vector<std::string> clips = Mixer::shared().history();
    EXPECT_EQ(clips.size(), 20u);
    // std::unique only drops neighbours that are equal, so the names must be sorted first.
    std::sort(clips.begin(), clips.end());
    EXPECT_EQ(std::unique(clips.begin(), clips.end()) - clips.begin(), 17);

    SoundAssets::stopAll();
    EXPECT_TRUE(Mixer::shared().playbacks().empty());
}

TEST_F(NamedSounds, AnIdIsLookedUpInItsGroupOnly) {
    // Without a group the search covers the default one, where the lobby music is not found.
    EXPECT_EQ(SoundAssets::play(LOBBY), nullptr);
    EXPECT_EQ(SoundAssets::playFaded("nothing"), nullptr);
    startLobbyMusic(0);
    EXPECT_FALSE(SoundAssets::isPlaying(LOBBY));
    EXPECT_TRUE(SoundAssets::isPlaying(LOBBY, MUSIC));
}

TEST_F(NamedSounds, AFadeInTakesWholeSeconds) {
    // The time is cut to whole seconds: 500 ms become 0, so 0.7 is there at once, and 1500 ms
    // become 1 s, half done at 0.35. After a quarter of 2 s the volume is 0.175.
    for (const auto& [milliseconds, afterHalfASecond] : {std::pair{500, 0.7}, {1500, 0.35}, {2000, 0.175}}) {
        SoundAssets::stopAll();
        SoundAssets::init();
        startLobbyMusic(milliseconds);
        advance(500ms);
        EXPECT_NEAR(heardVolume(), afterHalfASecond, ONE_STEP) << milliseconds;
    }
}

TEST_F(NamedSounds, TheLobbyMusicStartsOnceAndRunsOn) {
    ASSERT_NE(startLobbyMusic(1000), nullptr);
    advance(10min);
    EXPECT_EQ(startLobbyMusic(2000), nullptr);
    advance(100ms);
    // The refused start must not begin a new fade on the running music either.
    EXPECT_EQ(heardVolume(), 0.7);
    EXPECT_EQ(Mixer::shared().history().size(), 1u);
}

TEST_F(NamedSounds, AFadingStopGivesTheVolumeBack) {
    const Ref<SoundControl> music = startLobbyMusic(0);
    SoundAssets::stop(LOBBY, MUSIC, 500);
    advance(250ms);
    EXPECT_NEAR(heardVolume(), 0.35, 2 * ONE_STEP);
    advance(300ms);
    EXPECT_FALSE(music->isPlaying);
    EXPECT_TRUE(Mixer::shared().playbacks().empty());
    // The fade went down to 0, but the control has its volume back for the next start.
    EXPECT_EQ(music->volume(), 0.7);
}

TEST_F(NamedSounds, ADirectWriteEndsARunningFade) {
    startLobbyMusic(2000);
    advance(500ms);
    // Muting writes the volume directly, so the fade that still had time to run must not raise it
    // again.
    SoundAssets::mute(MUSIC);
    advance(3s);
    EXPECT_EQ(heardVolume(), 0);

    SoundAssets::setVolume(LOBBY, 0.2, 2, MUSIC);
    advance(500ms);
    SoundAssets::unmute(MUSIC);
    advance(3s);
    // Unmuting ends the fade towards 0.2 and leaves full volume, not the earlier 0.7.
    EXPECT_EQ(heardVolume(), 1);

    SoundAssets::setVolume(LOBBY, 0, 2, MUSIC);
    // The direct write cancels the fade to 0 just begun, and 1.5 is limited to 1.
    SoundAssets::setVolume(LOBBY, 1.5, 0, MUSIC);
    advance(3s);
    EXPECT_EQ(heardVolume(), 1);
}

TEST_F(NamedSounds, OnlyTheStoredMasterVolumeIsReadBack) {
    SoundAssets::setGlobalVolume(0, 500);
    advance(250ms);
    EXPECT_NEAR(Mixer::shared().soundTransform().volume, 0.5, 2 * ONE_STEP);
    // A faded master volume reaches the mixer but is not what globalVolume() returns; storing sets
    // both and ends the fade.
    EXPECT_EQ(SoundAssets::globalVolume(), 1);

    SoundAssets::storeGlobalVolume(0.8);
    advance(1s);
    EXPECT_EQ(Mixer::shared().soundTransform().volume, 0.8);
    EXPECT_EQ(SoundAssets::globalVolume(), 0.8);
}

TEST_F(NamedSounds, ARefusedStartDoesNotBlockTheMusic) {
    // Takes every voice, so the music gets a control but no playback, and the failure is reported
    // afterwards.
    for (int voice = 0; voice < AudioOutput::VOICES; ++voice)
        Sound::named("Sound_Buy")->play();
    bool failed = false;
    startLobbyMusic(0)->onError(detached([&failed] { failed = true; }));
    advance(5s);
    EXPECT_TRUE(failed);

    // The failed control must not count as playing, or Replay::Avoid would refuse this start.
    EXPECT_NE(startLobbyMusic(0), nullptr);
    advance(1s);
    EXPECT_EQ(heardVolume(), 0.7);
}

} // namespace
} // namespace vq
