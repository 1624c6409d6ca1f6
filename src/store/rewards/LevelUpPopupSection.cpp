/*
 * Shows the card for a new level and leads the player on from it. The constructor builds
 * everything except the reward tiles, which showRewards adds once the card has flown in. During a
 * flight a bitmap may stand in for the card, swapped in and out by freezeForAnimation. The ways
 * out meet in startClose, which plays the coins once and hands over to finishClose after a delay.
 * Mobile devices go without the sparkles, the fireworks and the tweens of tiles and greeting.
 */
#include "store/rewards/LevelUpPopupSection.h"

#include "core/Logger.h"
#include "core/config/Config.h"
#include "core/stats/Report.h"
#include "core/text/StringUtils.h"
#include "data/actions/SocialRequests.h"
#include "data/model/ABRangeTest.h"
#include "data/model/ABTestModel.h"
#include "data/model/UserModel.h"
#include "effects/coins/CoinsAnimation.h"
#include "effects/fireworks/LevelUp.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Props.h"
#include "runtime/tween/Tween.h"
#include "sound/SoundAssets.h"
#include "store/Sharing.h"
#include "ui/popups/PopupBase.h"
#include "ui/skin/AssetFactory.h"
#include "ui/skin/SkinAssets.h"
#include "ui/views/DesignSize.h"
#include "ui/widgets/LevelupRewardBtn.h"

#include <cmath>

namespace vq {

namespace {

constexpr Size CARD_SIZE{760, 626};
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr Rect HEADER_BOX{150, 25, 500, 66};
constexpr Rect GREETING_BOX{150, 90, 500, 30};
constexpr Rect REWARDS_LABEL_BOX{150, 324, 500, 28};
constexpr Rect SHIELD_TITLE_BOX{0, 120, 274, 28};
constexpr Rect SHIELD_NUMBER_BOX{0, 53, 266, 62};
constexpr Point MASCOT_POSITION{150, 520};
/// Keeps the widest poses on the screen and clear of the first reward.
constexpr double MASCOT_SCALE = 0.8;
constexpr Point MASCOT_SHIFT{-27, 0};
constexpr Point BUTTON_POSITION{350, 520};
constexpr uint32_t BUTTON_COLOR = 0x0389E8;

constexpr double REWARD_ROW_Y = 422;
constexpr double REWARD_PITCH = 138;
constexpr double REWARD_ROW_SHIFT = 90;
constexpr double FULL_ROW_EXTRA_SHIFT = 26;
constexpr Point REWARD_IN_TILE{-54, -60};
constexpr Point REWARD_CAPTION_POSITION{30, 110};
// The height is 0 because makeRewardView takes it from the caption.
constexpr Rect REWARD_TAG_BOX{-6, 109, 120, 0};
constexpr double REWARD_TAG_PADDING = 2;
constexpr Rect REWARD_VALUE_BOX{0, 30, 100, 64};
constexpr uint32_t REWARD_VALUE_COLOR = 0xF7CB0F;

constexpr double POP_START_SCALE = 0.2;
constexpr double POP_SECONDS = 1.2;
constexpr double POP_STAGGER_SECONDS = 0.3;
constexpr double PULSE_SCALE = 1.8;
constexpr Milliseconds PULSE_PAUSE = 5s;

constexpr Point COINS_START{400, 403};
constexpr int COIN_COUNT = 10;
constexpr Milliseconds CLOSE_DELAY = 1500ms;
/// After that the copy that the card flies as is taken whatever it costs.
constexpr Milliseconds LONGEST_SNAPSHOT_WAIT = 300ms;

// The format is taken by value because its alignment is overwritten here. The field ignores the
// mouse, so that it does not catch clicks meant for what lies beneath it.
Ref<TextField> addCentredText(Sprite& parent, const std::string& text, const Rect& box, TextFormat format) {
    format.align = TextAlign::Center;
    const auto field = parent.addChild(make<TextField>(format, text));
    field->setSize(box.width, box.height);
    field->setPosition(box.topLeft());
    field->setMouseEnabled(false);
    return field;
}

void fadeMusicTo(double volume) {
    if (SoundAssets::musicActive())
        SoundAssets::setVolume(SoundAssets::LOBBY_BG, volume, 1, SoundAssets::MUSIC_GROUP);
}

// Tiles appear one after another: the third waits 0.6 seconds and is at full size after 1.8. The
// shine starts only when the tween is over.
void popIn(LevelupRewardBtn& tile, int index) {
    tile.setScale(POP_START_SCALE);
    tile.setAlpha(0);
    tween(tile)
        .to(prop::scaleX, 1)
        .to(prop::scaleY, 1)
        .to(prop::alpha, 1)
        .seconds(POP_SECONDS)
        .delay(POP_STAGGER_SECONDS * index)
        .ease(Ease::OutElastic)
        .onStart(detached([] { SoundAssets::play(SoundAssets::LEVEL_UP_REWARD); }))
        .then({&tile, &LevelupRewardBtn::startShine});
}

} // namespace

// The rewards are collected from m_level, not from the parameter, which has been moved from by
// then. m_level must therefore be initialised before m_rewards.
LevelUpPopupSection::LevelUpPopupSection(Ref<EvolutionVO> evolution, Task animatedCloseCB, TutorialMode tutorialMode)
    : BaseController(CARD_SIZE.width, CARD_SIZE.height),
      m_level(std::move(evolution)),
      m_rewards(collectLevelRewards(*m_level)),
      m_animatedCloseCB(std::move(animatedCloseCB)),
      m_isTutorial(tutorialMode == TutorialMode::Yes),
      m_card(addChild(make<Sprite>())),
      m_snapshotWait(LONGEST_SNAPSHOT_WAIT, {this, &LevelUpPopupSection::takeSnapshot}) {
    buildBackdrop();
    buildTexts();
    buildShield();
    buildMascot();
    buildButton();
    // The row stays empty until showRewards fills it.
    m_rewardRow = m_card->addChild(make<Sprite>());
    m_rewardRow->setY(REWARD_ROW_Y);

    reportStep({"Game actions", "Level up", "Level ID: ", static_cast<double>(m_level->number)},
               Value::record({{"level_ID", m_level->number}}));
}

void LevelUpPopupSection::buildBackdrop() {
    if (Config::isMobile()) {
        m_backdrop = m_card->addChild(make<AssetLevelUpBack2>());
        // Here the rays are stopped as well as hidden, so that they do not go on playing unseen.
        m_backdrop->raysMc()->stop();
        m_backdrop->raysMc()->setVisible(false);
        m_backdrop->maskMc()->setVisible(false);
        m_backdrop->shine()->setVisible(false);
    } else {
        m_backdrop = m_card->addChild(make<AssetLevelUpBack>());
    }
    m_backdrop->closeBtn()->addEventListener(PointerEvent::CLICK, {this, &LevelUpPopupSection::startClose});
}

void LevelUpPopupSection::buildTexts() {
    addCentredText(*m_card, levelUpText("HEADER_LABEL"), HEADER_BOX, {font_Badaboom, 50, WHITE})
        ->setFilters({AssetFactory::textOutline(8)});

    const std::string greeting = levelUpText(m_isTutorial ? "Tutorial.DESCRIPTION_LABEL" : "DESCRIPTION_LABEL");
    m_greeting = addCentredText(*m_card, StringUtils::substitute(greeting, UserModel::current()->firstName),
                                GREETING_BOX, {font_VAG, m_isTutorial ? 17.0 : 24.0, WHITE});
    m_greeting->setFilters({AssetFactory::textOutline(6, 0x055055)});

    addCentredText(*m_card, levelUpText("REWARDS_LABEL"), REWARDS_LABEL_BOX, {font_VAG, 18, 0x015056});
}

void LevelUpPopupSection::buildShield() {
    Sprite& holder = *m_backdrop->shieldImg();
    // The range test turns the level number into the number of the shield picture, so several
    // levels can share one shield.
    const int shield = ABRangeTestLevelShield(m_level->number).value();
    holder.addChild(SkinAssets::createByName("LEVEL_UP_SHIELD_" + std::to_string(shield)));
    addCentredText(holder, m_level->title, SHIELD_TITLE_BOX, {font_VAG, 18, WHITE});
    addCentredText(holder, std::to_string(m_level->number), SHIELD_NUMBER_BOX, {font_VAG, 46, WHITE});
}

void LevelUpPopupSection::buildMascot() {
    const auto mascot = m_card->addChild(makeSymbol(SkinAssets::LEVEL_UP_BULL));
    mascot->gotoAndStop(ABRangeTestLevelBull(m_level->number).value());
    mascot->setScale(MASCOT_SCALE);
    mascot->setPosition(MASCOT_POSITION + MASCOT_SHIFT);
    mascot->ignorePointer();
}

void LevelUpPopupSection::buildButton() {
    // One flag picks both the label and the listener, so the two cannot disagree. In the tutorial
    // the button always leads on and never shares.
    const bool goesOn = m_isTutorial || ABTestModel::instance().test(ABTestModel::AB_TEST_LEVEL_UP_BUTTON);
    const std::string label = levelUpText(goesOn ? "NEXT_BTN_LABEL" : "SHARE_BTN_LABEL");
    // The button belongs to the section and not to the card, so it stays visible above the
    // snapshot while the card is hidden.
    const auto button = addChild(
        AssetFactory::GlossyButtonWithStrokedText(0, 64, BUTTON_COLOR, 30, label, font_Badaboom, 27, WHITE, 0, 6));
    button->setPosition(BUTTON_POSITION);
    button->addEventListener(PointerEvent::CLICK,
                             {this, goesOn ? &LevelUpPopupSection::startClose : &LevelUpPopupSection::share});
}

void LevelUpPopupSection::resume() {
    if (!Config::isMobile()) {
        m_backdrop->startSparkles();
        m_backdrop->startFirework();
        m_backdrop->startShieldAnimation();
    }
    reportSection("LevelUp/" + std::to_string(m_level->number));
}

void LevelUpPopupSection::resign() {
    m_backdrop->stopSparkles();
    m_backdrop->stopFirework();
    m_backdrop->stopShieldAnimation();
}

// The tiles wait for the end of the flight, so their pop-in is seen in full and is not frozen into
// the snapshot.
void LevelUpPopupSection::animationStep(int step) {
    if (step != AnimationManager::ANIMATE_IN_FINISHED)
        return;
    showRewards();
    if (!Config::isMobile())
        pulseGreeting();
}

void LevelUpPopupSection::freezeForAnimation(bool frozen) {
    // Whatever an earlier call left behind is undone first: the pending wait, the bitmap and the
    // hidden card. Calls may thus be repeated or come in either order, and a call with false ends
    // here with the live card showing.
    m_snapshotWait.cancel();
    if (m_snapshot)
        std::exchange(m_snapshot, nullptr)->removeFromParent();
    m_card->setVisible(true);
    // A flight that takes no time is never seen, so it is not worth a copy.
    if (frozen && PopupBase::enableAnimations())
        takeSnapshot();
}

/// Until the copy is ready the card flies as it is.
void LevelUpPopupSection::takeSnapshot() {
    // While the copy is not due the card simply stays visible. The wait has this method as its
    // callback, so it can be tried again later.
    if (!m_snapshotWait.isDue(*this, width(), height()))
        return;
    // The copy has to be taken before the card is hidden, or the card would be missing from it.
    m_snapshot = make<Bitmap>(BitmapData::snapshot(*this, width(), height()));
    addChildAt(m_snapshot, 0);
    m_card->setVisible(false);
}

void LevelUpPopupSection::showRewards() {
    const int count = static_cast<int>(m_rewards.size());
    const double centredX = std::floor((CARD_SIZE.width - count * REWARD_PITCH) / 2);
    // Three tiles take 414 of the 760 pixels, so the centred start is 173 and the row lands at 173
    // + 90 + 26 = 289. A single tile starts at 311 + 90 = 401, without the extra shift.
    m_rewardRow->setX(centredX + REWARD_ROW_SHIFT + (count == 3 ? FULL_ROW_EXTRA_SHIFT : 0));
    // Clearing the row first keeps a second call from doubling the tiles.
    m_rewardRow->removeChildren();
    for (int index = 0; index < count; ++index) {
        const auto tile = m_rewardRow->addChild(make<LevelupRewardBtn>(makeSymbol("Reward")));
        tile->addImg(makeRewardView(m_rewards[index]));
        tile->setX(index * REWARD_PITCH);
        if (!Config::isMobile())
            popIn(*tile, index);
    }
}

Ref<Sprite> LevelUpPopupSection::makeRewardView(const LevelReward& reward) {
    const auto view = make<Sprite>();
    view->setPosition(REWARD_IN_TILE);
    // With its children closed to the mouse, the view itself receives the click, wherever on the
    // tile it lands.
    view->setMouseChildren(false);
    view->addChild(reward.picture);

    const auto tag = view->addChild(makeSymbol("LevelUpRewardTag"));
    // A caption that names a world or a category stands on one line, drawn smaller where the pill is too short for
    // it, so that every pill of the row is as high as the others.
    const auto caption = view->addChild(make<TextField>(TextFormat{font_VAG, 14, WHITE}));
    caption->setAutoSize(AutoSize::Left);
    caption->setPosition(REWARD_CAPTION_POSITION);
    const std::string oneLine = StringUtils::replaceAll(reward.caption, "\n", " ");
    caption->setText(oneLine);
    // The room is 114 - 2 - 30 = 82 pixels. A wider caption gets a fixed box of that width and is
    // set again as a figure to fit it. The line height is read before the automatic sizing is
    // turned off, so the smaller text still has the height of a normal line.
    if (const double room = REWARD_TAG_BOX.right() - REWARD_TAG_PADDING - caption->x(); caption->width() > room) {
        const double lineHeight = caption->height();
        caption->setAutoSize(AutoSize::None);
        caption->setSize(room, lineHeight);
        caption->setFigure({oneLine});
    }
    // The caption's right edge is converted to a width counted from the tag's left edge: a caption
    // ending at 112 gives 112 + 2 + 6 = 120, just the tag's smallest width. The tag is sized after
    // the caption but was added before it, so it lies behind the text.
    const double captionEnd = caption->bounds().right() + REWARD_TAG_PADDING - REWARD_TAG_BOX.x;
    tag->setPosition(REWARD_TAG_BOX.topLeft());
    tag->setSize(std::max(REWARD_TAG_BOX.width, captionEnd), caption->height() + REWARD_TAG_PADDING);
    if (!reward.value.empty()) {
        const auto value = addCentredText(*view, "", REWARD_VALUE_BOX, {font_Badaboom, 48, REWARD_VALUE_COLOR});
        value->setFigure(reward.value);
        value->setFilters({AssetFactory::textOutline(6)});
    }
    if (reward.visit) {
        view->setHandCursor(true);
        // The visit is copied into the listener, which outlives the reference passed in. It must
        // run before startClose, which sets the closing flag; once that is set, further clicks on
        // any tile no longer navigate.
        view->addEventListener(PointerEvent::CLICK, {this, [this, visit = reward.visit] {
                                                         if (!m_isClosing)
                                                             visit();
                                                         startClose();
                                                     }});
    }
    return view;
}

void LevelUpPopupSection::pulseGreeting() {
    // Each pulse books the next one after a pause of five seconds. Leaving the stage breaks the
    // chain, and nothing here starts it again until the next fly-in.
    if (!stage())
        return;
    const Task pause{this, [this] { after(PULSE_PAUSE, {this, &LevelUpPopupSection::pulseGreeting}); }};
    AnimationManager::zoomInOut(m_greeting, PULSE_SCALE, 1, pause);
}

// Sharing does not close the popup. A failure is only logged, by a handler that needs nothing from
// this section.
void LevelUpPopupSection::share() {
    const std::string number = std::to_string(m_level->number);
    postShare({.codeName = "Level Up",
               .picture = "sharedLevelUp.png",
               .name = levelUpText("SHARE_MSG_NAME"),
               .caption = levelUpText("SHARE_MSG_CAPTION_1") + number + levelUpText("SHARE_MSG_CAPTION_2"),
               .contextType = SrvActionReportSocialActivity::CONTEXT_TYPE_LEVEL_UP,
               .contextId = m_level->number},
              detached([](const Error& error) { Logger::error("error " + error.toString()); }));
}

void LevelUpPopupSection::startClose() {
    // The flag is set and its old value read in one step, so a second click adds neither more
    // coins nor a second timer.
    if (std::exchange(m_isClosing, true))
        return;
    // The card is a pixel taller than the main view, and centred it starts that much above it.
    const Point toolbar{CoinsAnimation::COINS_TARGET.x,
                        CoinsAnimation::COINS_TARGET.y + CARD_SIZE.height - DESIGN_HEIGHT};
    m_card->addChild(make<CoinsAnimation>(COINS_START, toolbar, 1, COIN_COUNT, CoinsAnimation::Layer::InMainView));
    if (!Config::isMobile())
        SoundAssets::play(SoundAssets::BONUS1);
    // The delay leaves the coins time to be seen before the popup goes.
    after(CLOSE_DELAY, {this, &LevelUpPopupSection::finishClose});
}

void LevelUpPopupSection::finishClose() {
    // A callback given by the opener takes over the ending completely: the popup is then not
    // closed here, and the music is not brought back either.
    if (m_animatedCloseCB) {
        m_animatedCloseCB();
        return;
    }
    closePopup(this);
    fadeMusicIn();
}

void LevelUpPopupSection::fadeMusicOut() {
    fadeMusicTo(0);
}

void LevelUpPopupSection::fadeMusicIn() {
    fadeMusicTo(1);
}

} // namespace vq
