/*
 * Runs a small show around the shared card: a sound on creation, sparkles over the header on
 * random frames, and a flight of coins and stars when the button is clicked. The effects are
 * children of the shared FXOverlay and not of the popup, so positions are converted to the
 * overlay's coordinates. The click is held back until the flight is over, and only then goes on to
 * the base class.
 */
#include "missions/popups/MissionCompletedPopup.h"

#include "core/text/Lexicon.h"
#include "effects/coins/CoinsAnimation.h"
#include "missions/widgets/MissionRewardsView.h"
#include "runtime/text/TextField.h"
#include "sound/SoundAssets.h"
#include "ui/animation/FXOverlay.h"
#include "ui/widgets/Sparkle.h"

namespace vq {

namespace {

constexpr Size SIZE{520, 430};
constexpr double HEADER_Y = 70;
constexpr double HEADER_GAP = 8;
constexpr double REWARDS_BELOW_INFO = 100;

constexpr double SPARKLE_CHANCE = 0.3;
constexpr double SPARKLE_SECONDS = 0.4;
constexpr double FLIGHT_SECONDS = 1;
constexpr int FLYING_PIECES = 10;
constexpr auto CLOSING_DELAY = 1500ms;

} // namespace

MissionCompletedPopup::MissionCompletedPopup() : MissionCardPopup(SKIN_TYPE_BUTTON_BOTTOM, SIZE) {
    setActionButtonLabel(Lexicon::get("missions.popupCompleted.COLLECT_BUTTON_LABEL"));
    closeButton().setVisible(false);
    m_header = addHeader("missions.popupCompleted.HEADER_LABEL", 0xFFDB68);
    m_header->setY(HEADER_Y);
    addRewards("missions.popupCompleted.REWARDS_LABEL", Divider::Yes);

    addEventListener(Event::ENTER_FRAME, {this, &MissionCompletedPopup::addSparkle});
    // Ends the frame listener also when the popup leaves the stage without a click on its button.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &MissionCompletedPopup::stopSparkles});
    SoundAssets::play(SoundAssets::MISSION_COMPLETE);
}

void MissionCompletedPopup::updateBackground() {
    MissionCardPopup::updateBackground();
    // Each part hangs from the one above. With a header 55 high, the info view is at 70 + 55 + 8 =
    // 133 and the rewards at 233.
    centre(info(), HEADER_Y + m_header->height() + HEADER_GAP);
    centreRewards(info().y() + REWARDS_BELOW_INFO);
}

void MissionCompletedPopup::addSparkle() {
    // Rolled anew each frame: at 30 frames a second, about nine sparkles a second.
    if (randomFraction() >= SPARKLE_CHANCE)
        return;
    FXOverlay& overlay = FXOverlay::shared();
    const Rect area = m_header->boundsIn(overlay);
    const double x = randomBetween(area.left(), area.right());
    const double y = randomBetween(area.top(), area.bottom());
    overlay.addChild(make<Sparkle>(SPARKLE_SECONDS))->setPosition(x, y);
}

void MissionCompletedPopup::stopSparkles() {
    removeEventListener(Event::ENTER_FRAME, {this, &MissionCompletedPopup::addSparkle});
}

void MissionCompletedPopup::dispatchActionButtonClick() {
    FXOverlay& overlay = FXOverlay::shared();
    // Taken while the button is still shown, as the starting point of both flights.
    const Point from = actionButton()->boundsIn(overlay).center();
    if (rewards().coins() > 0)
        overlay.addChild(make<CoinsAnimation>(from, CoinsAnimation::COINS_TARGET, FLIGHT_SECONDS, FLYING_PIECES));
    if (rewards().xp() > 0)
        overlay.addChild(make<XPStarsAnimation>(from, CoinsAnimation::XP_TARGET, FLIGHT_SECONDS, FLYING_PIECES));
    SoundAssets::play(SoundAssets::SELL_GAIN);
    // With the button hidden, a second click cannot start the flights again during the delay.
    actionButton()->setVisible(false);
    stopSparkles();
    // The 1.5 seconds outlast the flight of 1 second. The qualified call goes past this override;
    // a plain one would play the show again and never pass the click on.
    after(CLOSING_DELAY, {this, [this] { MissionCardPopup::dispatchActionButtonClick(); }});
}

} // namespace vq
