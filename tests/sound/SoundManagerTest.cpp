/*
 * Plays items of the sound manager, its context menu and the soundtrack, steps time on with
 * advance(), and reads from the shared mixer what is then heard. Callbacks append a word to one
 * list, so a test checks their order and number as well as the sound itself.
 */
#include "sound/SoundManager.h"

#include "runtime/audio/Mixer.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/base/Resources.h"
#include "sound/SoundContextMenu.h"
#include "sound/SoundItem.h"
#include "sound/SoundtrackManager.h"
#include "support/HeadlessTest.h"

namespace vq {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Sounds : public HeadlessTest {
protected:
    // The callback holds the bare pointer and copies the text only when it runs, so pass string
    // literals. It also points at steps, and so must not run after the fixture is gone.
    auto note(const char* step) {
        return detached([log = &steps, step] { log->push_back(step); });
    }
    static size_t playbackCount() { return Mixer::shared().playbacks().size(); }
    // add() returns null for an unknown definition, so the name given here must exist.
    static SoundItem& addFanfare() { return *sound().add("fanfare", "Sound_BigWinAnimation"); }

    std::vector<std::string> steps;
};

TEST_F(Sounds, AStartComesAfterItsDelayAndAnEndAfterItsRepeats) {
    SoundItem& item = addFanfare();
    item.onCancel(note("cancel")).onPlay(note("play")).onComplete(note("complete"));
    // One repeat after 2 s. With a length of L ms the sound starts at 2000 and ends at 2000 + 2L,
    // so the checks at 1900, 1900 + 2L and 2100 + 2L enclose both moments.
    item.play(1, 2);
    advance(1900ms);
    // An item counts as playing during its delay, before the mixer holds a playback.
    EXPECT_TRUE(item.isPlaying);
    EXPECT_EQ(playbackCount(), 0u);
    advance(Milliseconds(2 * item.length()));
    EXPECT_EQ(playbackCount(), 1u);
    advance(200ms);
    EXPECT_FALSE(item.isPlaying);
    EXPECT_THAT(steps, ElementsAre("cancel", "play", "play", "complete"));
}

TEST_F(Sounds, StopDropsAPendingStartWithoutCancelling) {
    SoundItem& item = addFanfare().play(-1);
    // The handlers are set after play(), so the cancel that play() itself reports is not in the
    // list.
    item.onCancel(note("cancel")).onStop(note("stop")).stop();
    advance(1s);
    EXPECT_TRUE(Mixer::shared().history().empty());
    EXPECT_THAT(steps, ElementsAre("stop"));
}

TEST_F(Sounds, PlaybacksOverlapAndOnlyTheNewestIsControlled) {
    // Two starts in the same turn give one playback, because the second replaces the pending
    // first.
    SoundItem& item = addFanfare().play().play();
    advance(1s);
    EXPECT_EQ(playbackCount(), 1u);
    item.play();
    advance(100ms);
    EXPECT_EQ(playbackCount(), 2u);
    item.stop();
    ASSERT_EQ(playbackCount(), 1u);
    // The older playback was left alone by stop() and has run for 1000 + 100 ms.
    EXPECT_NEAR(Mixer::shared().playbacks().front()->position(), 1100, 1);
}

TEST_F(Sounds, PauseKeepsThePositionAndStopForgetsIt) {
    SoundItem& item = addFanfare().pause().play();
    advance(1200ms);
    item.togglePlay();
    // Time spent paused does not count: 1200 + 100 gives 1300.
    advance(5s);
    item.togglePlay();
    advance(100ms);
    EXPECT_NEAR(item.position(), 1300, 2);
    item.stop().play();
    advance(100ms);
    EXPECT_NEAR(item.position(), 100, 1);
    item.setPositionPercent(0.5);
    advance(1ms);
    EXPECT_NEAR(item.positionPercent(), 0.5, 0.01);
}

TEST_F(Sounds, AManagerReachesItsOwnItemsOnly) {
    EXPECT_EQ(sound().volume(), 0);
    EXPECT_EQ(sound().add("typo", "Sound_Nothing"), nullptr);
    EXPECT_THAT(debugLines, Contains("[SoundManager] No definition found for 'Sound_Nothing'."));

    addFanfare().setVolume(0.4);
    // An item of another group is out of reach for mute() and play() on this manager, so its
    // volume stays 1 and the mixer's history lacks it.
    const SoundItem* grouped = sound().group("other").add("buy", Sound::named("Sound_Buy"));
    sound().mute().play();
    advance(1ms);
    EXPECT_THAT(Mixer::shared().history(), ElementsAre("Sound_BigWinAnimation"));
    EXPECT_EQ(grouped->volume(), 1);
    // Unmuting brings back the 0.4 set before, not full volume.
    EXPECT_EQ(sound().toggleMute().volume(), 0.4);

    sound().remove("fanfare");
    EXPECT_EQ(playbackCount(), 0u);
}

TEST_F(Sounds, ALoadedSoundPlaysAndABrokenOneIsAnError) {
    serve("buy.wav", std::string(resource("sound/Sound_Buy.wav")));
    serve("broken.wav", "RIFF....WAVEfmt \xff\xff\xff\xff");
    SoundItem& item = sound().add("remote")->onLoad(note("loaded")).onIOError(note("ioError"));
    item.load("http://sounds.test/dropped.wav").load("http://sounds.test/buy.wav");
    advance(1s);
    EXPECT_EQ(item.length(), Sound::named("Sound_Buy")->length());

    item.load("http://sounds.test/broken.wav").onError(note("error"));
    advance(1s);
    item.play();
    advance(1s);
    EXPECT_THAT(steps, ElementsAre("loaded", "ioError", "error"));
}

TEST_F(Sounds, TheContextMenuTogglesTheMasterVolume) {
    sound().addContextMenu(stage());
    ContextMenu& menu = SoundContextMenu::getContextMenu();
    EXPECT_TRUE(menu.isAttachedTo(stage()));
    menu.choose();
    // The caption names what the next choice will do, not the present state.
    EXPECT_EQ(menu.caption, "Unmute sound");
    EXPECT_EQ(Mixer::shared().soundTransform().volume, 0);
    menu.choose();
    EXPECT_EQ(menu.caption, "Mute sound");
    EXPECT_EQ(Mixer::shared().soundTransform().volume, 1);
}

TEST_F(Sounds, TheSoundtrackSlidesByDistance) {
    SoundtrackManager& track = SoundtrackManager::instance();
    const auto heardVolume = [] { return Mixer::shared().playbacks().at(0)->soundTransform().volume; };
    track.play();
    EXPECT_FALSE(track.isPlaying());
    // Without a soundtrack this callback never runs, yet the quiet level it asks for holds once
    // there is one.
    track.goToBackground(note("silent"));

    track.setSoundtrack(Sound::named("sound_GameBoardLoop"));
    track.play();
    advance(250ms);
    EXPECT_EQ(heardVolume(), 0.05);
    track.goToForground(note("forground"));
    advance(450ms);
    // Halfway from 0.05 to 0.5 after 450 ms, so the volume moves by 0.5 a second and this slide
    // takes 900 ms.
    EXPECT_NEAR(heardVolume(), 0.275, 0.01);
    advance(500ms);
    EXPECT_THAT(steps, ElementsAre("forground"));

    // After 500 ms the fade has only come down to 0.25, so play() turns it round on the same
    // playback. The position therefore runs on: 250 + 450 + 500 + 500 + 3000 = 4700.
    track.pause();
    advance(500ms);
    track.play();
    advance(3s);
    EXPECT_EQ(heardVolume(), 0.5);
    EXPECT_NEAR(Mixer::shared().playbacks().at(0)->position(), 4700, 1);
    track.pause();
    // From 0.5 the fade to silence takes 1000 ms, and only then is the playback ended.
    advance(1100ms);
    EXPECT_EQ(playbackCount(), 0u);
}

} // namespace
} // namespace vq
