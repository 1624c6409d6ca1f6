/*
 * Checks the tutorial's cards and its sound button through what they show, what they store and how
 * often they call back. The cards build their contents a moment after they are made, so the tests
 * let some time pass before looking inside. The sound tests share one local store with the widget,
 * which lets them plant a choice before opening the panel and read back what a tap has written.
 */
#include "core/events/AppEventBus.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/TextField.h"
#include "sound/SoundOptions.h"
#include "support/UiTest.h"
#include "tutorial/widgets/TutorialMMB.h"
#include "tutorial/widgets/TutorialMMBButton.h"
#include "tutorial/widgets/TutorialSoundButton.h"
#include "tutorial/widgets/TutorialWelcomeScreen.h"
#include "ui/popups/PopupManager.h"

namespace vq {
namespace {

using TutorialCards = UiTest;

TEST_F(TutorialCards, TheWelcomeCardIsLaidOutLaterAndAnswersOnce) {
    const auto card = screen->addChild(TutorialWidgetsFactory::getWelcomeScreen(
        {"Title", "Dear <b>you</b>", "5000", "Enjoy", "Go"}, note("closed"), {635, 535}));
    // The position is known at once because the card was given its size, although its texts do not
    // exist yet.
    card->centerToStage(20);
    EXPECT_EQ(card->position(), (Point{82, 45}));
    EXPECT_FALSE(shows(*card, "Title"));

    advance(10ms);
    EXPECT_THAT(shownTexts(*card), testing::ElementsAre("Dear you", "Title", "5000", "Enjoy", "Go"));
    // The point is kept, so that the second tap lands on the same spot. The callback must run once
    // for both, and the card stays on the stage, so removing it is left to its owner.
    const Point button = aimAt(*find<SimpleButton>(*card));
    tap(button);
    tap(button);
    EXPECT_EQ(happened(), "closed");
    EXPECT_TRUE(card->stage());

    // An empty label takes the button away at the next layout.
    card->setButtonText("");
    advance(10ms);
    EXPECT_FALSE(find<SimpleButton>(*card));
}

TEST_F(TutorialCards, TheMessageBoxFitsItsButtonAndClosesItselfAsAPopup) {
    const auto box = TutorialWidgetsFactory::getModalMessage("Title", "Body", "A rather long label", note("closed"));
    PopupManager::addPopup(box);
    advance(10ms);

    EXPECT_EQ(findText(*box, "Body")->bounds(), (Rect{60, 50, 405, 80}));
    const auto button = find<TutorialMMBButton>(*box);
    EXPECT_EQ(button->text(), "A rather long label");
    // The button grows with its label: the measured text plus 70. Its middle at 262.5 equals that
    // of the body text, 60 + 405 / 2.
    EXPECT_DOUBLE_EQ(button->width(), find<TextField>(*button)->textWidth() + 70);
    EXPECT_NEAR(button->bounds().center().x, 262.5, 1);
    EXPECT_NEAR(button->bounds().center().y, 67, 1);

    tap(*button);
    EXPECT_EQ(happened(), "closed");
    EXPECT_EQ(PopupManager::count(), 0);
}

class TutorialSound : public UiTest {
protected:
    void open() {
        button = place(make<TutorialSoundButton>(), {721, 54});
        tap(*button, "settingsBtn");
    }
    bool isShown(const char* name) { return findNamed(*button, name) != nullptr; }

    LocalStore store{SoundOptions::STORE};
    Ref<TutorialSoundButton> button;
};

TEST_F(TutorialSound, StartsWithBothOnUnlessBothChoicesAreStored) {
    // One stored choice without the other does not count: both start as on, and the stored false
    // is overwritten.
    store.set(SoundOptions::MUSIC_KEY, false);
    open();
    EXPECT_TRUE(isShown("musicOn") && isShown("soundFXOn"));
    EXPECT_EQ(store.get(SoundOptions::MUSIC_KEY), Value(true));
    button->destroy();

    // The first opening has left both choices in the store, so this time the false is respected.
    store.set(SoundOptions::MUSIC_KEY, false);
    pauseBetweenTaps();
    open();
    EXPECT_TRUE(isShown("musicOff") && isShown("soundFXOn"));
    EXPECT_FALSE(isShown("musicOn") || isShown("soundFXOff"));
}

TEST_F(TutorialSound, StoresEachSwitchAndClosesOnAPressElsewhere) {
    open();
    tap(*button, "soundFXOn");
    EXPECT_TRUE(isShown("soundFXOff") && isShown("musicOn"));
    EXPECT_EQ(store.get(SoundOptions::EFFECTS_KEY), Value(false));
    EXPECT_EQ(store.get(SoundOptions::MUSIC_KEY), Value(true));

    // One point is far away on the stage, the other is given in the button's own units. After
    // either press the panel must be able to open again.
    for (const Point elsewhere : {Point{100, 400}, button->localToGlobal({-124, 90})}) {
        tap(elsewhere);
        EXPECT_FALSE(isShown("settingsPanel"));
        tap(*button, "settingsBtn");
        EXPECT_TRUE(isShown("settingsPanel"));
    }

    // The callback is made with the button itself and must still be called while that button is
    // being destroyed.
    AppEventBus::addOnce(AppEventBus::UPDATE_SOUND_STATE, Callback{button, [told = note("told")] { told(); }});
    button->destroy();
    EXPECT_EQ(happened(), "told");
    EXPECT_FALSE(isShown("settingsBtn"));
}

} // namespace
} // namespace vq
