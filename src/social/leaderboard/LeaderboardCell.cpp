/*
 * Draws one list row and swaps the player's name for a portfolio button while the pointer is over
 * it. The list reuses cells, so showEntry must rewrite everything that depends on the player, and
 * the click handler reads m_entry only when the click comes.
 */
#include "social/leaderboard/LeaderboardCell.h"

#include "runtime/art/Symbols.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/Props.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "social/SocialRows.h"
#include "social/leaderboard/LeaderboardPodium.h"
#include "ui/widgets/Logo.h"

namespace vq {

namespace {

constexpr uint32_t EVEN_COLOR = 0x3C3C3C;
constexpr uint32_t ODD_COLOR = 0x707070;
constexpr double PICTURE_SIDE = 20;
constexpr double BUTTON_SHIFT = 20;
constexpr double HOVER_SECONDS = 0.5;

// Cuts after a whole character, not a byte: "É" is 0xC3 0x89, and 0x89 & 0xC0 is 0x80, so the
// length becomes 2. Empty text gives an empty result.
std::string firstLetterOf(const std::string& text) {
    size_t length = 1;
    while (length < text.size() && (text[length] & 0xC0) == 0x80) // The rest of a UTF-8 character.
        ++length;
    return text.substr(0, length);
}

/// "Ann L."
std::string shortNameOf(const Value& entry) {
    return entry["first_name"].toText() + " " + firstLetterOf(entry["last_name"].toText()) + ".";
}

} // namespace

LeaderboardCell::LeaderboardCell()
    : BaseView(WIDTH, HEIGHT),
      m_clip(addChild(makeSymbol("top_lb_item_prototype"))),
      m_picture(m_clip->child<Sprite>("picHolder")->addChild(make<Logo>("", PICTURE_SIDE, PICTURE_SIDE))),
      m_buttonX(m_clip->child("viewPortfolio")->x()) {
    // The button's designed place was saved in m_buttonX before this move. It rests 20 units to
    // the left and transparent until the row is hovered.
    m_clip->child("viewPortfolio")->setX(m_buttonX - BUTTON_SHIFT);
    m_clip->child("viewPortfolio")->setAlpha(0);
    setHandCursor(true);
    // Makes the row itself the target of the pointer, so its parts do not take the events.
    setMouseChildren(false);
    addEventListener(PointerEvent::ROLL_OVER, {this, [this] { setHovered(true); }});
    addEventListener(PointerEvent::ROLL_OUT, {this, [this] { setHovered(false); }});
    addEventListener(PointerEvent::CLICK, {this, [this] { showPortfolioOf(m_entry); }});
}

void LeaderboardCell::showEntry(const Value& entry, int position) {
    // Stored before loadImage, which takes the picture's path from m_entry.
    m_entry = entry;
    // The podium holds the first three ranks, so position 0 shows rank 4.
    m_clip->child<TextField>("rank")->setText(std::to_string(LeaderboardPodium::PLACES + position + 1));
    m_clip->child<TextField>("surname")->setText(shortNameOf(entry));
    m_clip->child<TextField>("level")->setText(entry["level"].toText());
    showExperience(*m_clip->child<TextField>("money"), entry);
    showTotalAssets(*m_clip->child<TextField>("total"), entry);
    setBackgroundColor(position % 2 == 0 ? EVEN_COLOR : ODD_COLOR);
    draw();
    loadImage();
}

void LeaderboardCell::loadImage() {
    m_picture->setPath(m_entry["pic_square"].toText());
}

// Both tweens last equally long, so the name fades out as the button slides in, and the reverse on
// leaving.
void LeaderboardCell::setHovered(bool hovered) {
    tween(*m_clip->child("viewPortfolio"))
        .to(prop::x, hovered ? m_buttonX : m_buttonX - BUTTON_SHIFT)
        .to(prop::alpha, hovered ? 1 : 0)
        .seconds(HOVER_SECONDS)
        .ease(Ease::InOutCubic);
    tween(*m_clip->child("surname")).to(prop::alpha, hovered ? 0 : 1).seconds(HOVER_SECONDS).ease(Ease::InOutCubic);
}

} // namespace vq
