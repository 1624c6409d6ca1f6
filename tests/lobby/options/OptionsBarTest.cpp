/*
 * Works the settings panel and the navigation buttons of the lobby's options bar. The sound
 * switches are checked in two places, the volume of the running sound groups and the two values in
 * the local store, because a choice must act at once and also outlast a restart. The navigation
 * tests follow the section state and the active board as the back button and the categories strip
 * are tapped.
 */
#include "app/VelquistBackground.h"
#include "core/events/AppEventBus.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "lobby/GameSection.h"
#include "lobby/categories/CategoriesNavigationSection.h"
#include "lobby/categories/CategoryItem.h"
#include "runtime/storage/LocalStore.h"
#include "sound/SoundAssets.h"
#include "sound/SoundGlobal.h"
#include "sound/SoundItem.h"
#include "sound/SoundManager.h"
#include "sound/SoundOptions.h"
#include "support/LobbyTest.h"

namespace vq {

namespace {

class OptionsBar : public LobbyTest {
protected:
    // Takes the first item to stand for its group, so the group must already hold a sound when
    // this is called.
    static double musicVolume() { return sound().group(SoundAssets::MUSIC_GROUP).items().front()->volume(); }
    static double effectsVolume() { return sound().group(SoundAssets::SOUNDFX_GROUP).items().front()->volume(); }
    // Opens the store anew on each call, so a test reads what was really saved and not a copy kept
    // by the sound code.
    static LocalStore store() { return LocalStore(SoundOptions::STORE); }
    bool isShown(const char* name) { return findNamed(stage(), name) != nullptr; }
};

TEST_F(OptionsBar, MusicSwitchedOffStaysOffAfterARestart) {
    play();
    EXPECT_EQ(store().get(SoundOptions::EFFECTS_KEY), Value(true));
    tap(stage(), "settingsBtn");
    tap(stage(), "musicOn");
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(analytics().all(Service::Usage, "Sound button"), std::vector{json(R"({"on_off":0})")});

    const Value music = store().get(SoundOptions::MUSIC_KEY);
    restartClient();
    // Both values are put back after the restart, since a store with only one of them counts as
    // empty and would turn the music on again.
    store().set(SoundOptions::MUSIC_KEY, music);
    store().set(SoundOptions::EFFECTS_KEY, true);
    play();
    openWorld(SPEED_WORLD);
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_FALSE(SoundAssets::musicActive());
    // The product of both volumes is what is heard: the music switch must lower neither the
    // effects nor the global volume.
    EXPECT_EQ(effectsVolume() * sound().global().volume(), 1);

    tap(stage(), "settingsBtn");
    tap(stage(), "musicOff");
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(OptionsBar, HalfAStoreCountsAsNone) {
    // With the effects value absent, the saved false is ignored and play() writes true over it.
    store().set(SoundOptions::MUSIC_KEY, false);
    play();
    EXPECT_EQ(store().get(SoundOptions::MUSIC_KEY), Value(true));
    EXPECT_EQ(musicVolume() * sound().global().volume(), 1);
}

TEST_F(OptionsBar, ThePanelStaysOpenForItsSwitchesAndFollowsTheTutorialsButton) {
    play();
    tap(stage(), "settingsBtn");
    tap(stage(), "soundFXOn");
    EXPECT_TRUE(isShown("soundFXOff"));
    EXPECT_EQ(effectsVolume(), 0);

    // Changes the store behind the panel's back; the event makes the open panel read it again and
    // swap its switch.
    store().set(SoundOptions::EFFECTS_KEY, true);
    AppEventBus::fire(AppEventBus::UPDATE_SOUND_STATE);
    EXPECT_TRUE(isShown("soundFXOn"));

    tap(stage(), "balanceTF");
    EXPECT_FALSE(isShown("settingsPanel"));
}

TEST_F(OptionsBar, TheLogoutButtonLeadsToTheStartScreen) {
    play();
    tap(stage(), "settingsBtn");
    tap(stage(), "logoutBtn");
    advance(1s);
    EXPECT_EQ(GameSection::shared(), nullptr);
    EXPECT_TRUE(find<VelquistBackground>(stage()));
}

TEST_F(OptionsBar, TheBackButtonShowsOffTheMapAndTakesOneTapASecond) {
    play();
    EXPECT_FALSE(isShown("lobbyBtn"));
    openWorld(SPEED_WORLD);
    EXPECT_FALSE(isShown("marketsLabel"));
    tap(stage(), "lobbyBtn");
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_WORLDS);
    EXPECT_FALSE(isShown("lobbyBtn"));

    // Brings the back button up again right after its first tap, so the next tap comes too soon
    // and must leave the categories open.
    GameSection::shared()->showCategories(json(R"({"id":2})"));
    tap(stage(), "lobbyBtn");
    EXPECT_EQ(gameState(), Model::GAME_SECTION_STATE_CATEGORIES);
}

TEST_F(OptionsBar, TheCategoriesStripSwitchesBetweenTheOpenBoardsOfAMarket) {
    play({.layout = Layout::Web});
    openWorld(SPEED_WORLD);
    tap(marketTab(EUROPE));
    EXPECT_FALSE(isShown("gotoBtn"));
    tap(tile(1));
    advance(2s);
    tap(stage(), "gotoBtn");

    const auto tiles = findAll<CategoryItem>(*find<CategoriesNavigationSection>(stage()));
    ASSERT_EQ(tiles.size(), 3u);
    ASSERT_TRUE(tiles[2]->isLocked());
    // A locked tile leaves board 1 active and the strip open, which is why the next tile can still
    // be tapped.
    tap(*tiles[2]);
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), 1);
    tap(*tiles[1]);
    EXPECT_EQ(GameBoardModel::instance().activeCategotyId(), 3);
    EXPECT_FALSE(find<CategoriesNavigationSection>(stage()));
    EXPECT_TRUE(isShown("gotoBtn"));

    openBoard(TECH_DERBY);
    EXPECT_FALSE(isShown("gotoBtn"));
}

} // namespace

} // namespace vq
