/*
 * Plays the celebration of a win: a caption, rays, a row of digit drums and two coin trails. The
 * type picks the artwork's frames and the running time; an amount shows the clip, builds the drums
 * and starts the timer. Drums and trails end when the timer runs out or the clip leaves the stage.
 * The type belongs before the amount, because a running timer keeps the duration it was made with.
 */
#include "effects/bigwin/BigWinAnimation.h"

#include "effects/bigwin/BigWinFireworks.h"
#include "effects/bigwin/CoinTrail.h"
#include "effects/bigwin/DigitRotator.h"
#include "effects/bigwin/ZoomInMc.h"
#include "runtime/base/Error.h"

#include <algorithm>
#include <cctype>

namespace vq {
namespace {

constexpr Size AREA{760, 626};
constexpr Point CAPTION_CENTER{380, 262};
constexpr double COUNTER_SCALE = 0.75;
/// A drum's origin is its centre, so the row would otherwise stand about half a drum to the left.
constexpr double COUNTER_SHIFT = 25;
/// The drums show digits only, so a row of them too long for the area shrinks until it fits, with this margin.
constexpr double COUNTER_MARGIN = 40;
constexpr int BIG_WIN_PERCENT = 50;
constexpr int JACKPOT_PERCENT = 100;

int digitOf(char character) {
    // A character that is no digit counts as 0 and still takes a drum.
    return character >= '0' && character <= '9' ? character - '0' : 0;
}

} // namespace

struct BigWinAnimation::Type {
    const char* name;
    Milliseconds duration;
    int infoTextFrame;
    int raysFrame;
    int counterColorFrame;
};

const BigWinAnimation::Type BigWinAnimation::BIG_WIN{"BigWin", 4000ms, 1, 1, DigitRotatorDigit::SILVER};
const BigWinAnimation::Type BigWinAnimation::JACKPOT{"Jackpot", 8000ms, 2, 2, DigitRotatorDigit::GOLD};

BigWinAnimation::BigWinAnimation(const Value& record)
    : MovieClip("BigWinAnimation"),
      m_infoText(addChild(make<ZoomInMc>("BigWinCaption"))),
      m_counter(child<MovieClip>("Counter")) {
    // Hidden until an amount is set.
    setVisible(false);
    m_infoText->setName("InfoText");
    m_infoText->setPosition(CAPTION_CENTER);
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &BigWinAnimation::stopCounter});
    if (record.has("type"))
        setType(record["type"]);
    if (record.has("amount"))
        setAmount(record["amount"]);
}

BigWinAnimation& BigWinAnimation::setType(const Value& value) {
    // A value that reads as a number other than 0 is a percent, anything else a name: 75 gives
    // BIG_WIN and 100 gives JACKPOT, while 0 is tried as a name and throws. The choice comes
    // first, so a failure leaves the clip as it was.
    m_type = value.toInt() != 0 ? &getTypeFromPercent(value) : &getTypeFromString(value);
    m_infoText->gotoAndStop(m_type->infoTextFrame);
    child<MovieClip>("RaysMc.RaysInner")->gotoAndStop(m_type->raysFrame);
    m_counter->gotoAndStop(m_type->counterColorFrame);
    for (const auto& digit : m_digits)
        digit->setType(m_type->counterColorFrame);
    return *this;
}

std::string BigWinAnimation::getType() const {
    return m_type->name;
}

const BigWinAnimation::Type& BigWinAnimation::getTypeFromPercent(const Value& value) {
    if (value.toInt() < BIG_WIN_PERCENT)
        throw Error("Invalid type, please use percent bigger than 50% (" + value.toText() + ")");
    return value.toInt() >= JACKPOT_PERCENT ? JACKPOT : BIG_WIN;
}

const BigWinAnimation::Type& BigWinAnimation::getTypeFromString(const Value& value) {
    std::string name = value.toText();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char each) { return std::tolower(each); });
    if (name != "jackpot" && name != "bigwin")
        throw Error("Invalid type, please use BigWin or Jackpot (" + value.toText() + ")");
    return name == "jackpot" ? JACKPOT : BIG_WIN;
}

BigWinAnimation& BigWinAnimation::setAmount(const Value& value) {
    setVisible(true);
    m_amount = value.toText();
    startCounter();
    return *this;
}

void BigWinAnimation::emptyCounter() {
    // Both lists are emptied together, since a drum's place is counted from m_digits.
    m_digits.clear();
    m_counter->removeChildren();
}

void BigWinAnimation::startCounter() {
    emptyCounter();
    for (const char character : m_amount) {
        const auto digit = m_counter->addChild(make<DigitRotator>(digitOf(character), m_type->counterColorFrame));
        digit->setX(DigitRotator::PITCH * static_cast<double>(m_digits.size()));
        m_digits.push_back(digit);
    }
    // The row is measured at full size, so the scale of an earlier amount must not linger.
    m_counter->setScale(1);
    const double room = AREA.width - 2 * COUNTER_MARGIN;
    // The room is 680: a row 800 wide keeps 0.75, while one 1000 wide shrinks to 0.68. The floor
    // of 1 avoids a division by zero when the amount is empty.
    const double scale = std::min(COUNTER_SCALE, room / std::max(1.0, m_counter->width()));
    m_counter->setScale(scale);
    // The shift shrinks with the row: at a scale of 0.68 it is about 22.7 instead of 25.
    m_counter->setX((AREA.width - m_counter->width()) / 2 + COUNTER_SHIFT * scale / COUNTER_SCALE);
    m_autoStop = Timer(m_type->duration, {this, &BigWinAnimation::stopCounter}, Timer::ONCE);
    m_autoStop.start();
    initCoinTrails();
}

void BigWinAnimation::stopCounter() {
    // The clip may leave the stage early, and the timer must not fire after that.
    m_autoStop.stop();
    for (const auto& digit : m_digits)
        digit->stopLoop();
    stopCoinTrail();
}

void BigWinAnimation::initCoinTrails() {
    // Made once, with the first amount, and restarted for later ones. One starts at the left edge,
    // the other at the right.
    if (m_coinTrails.empty()) {
        m_coinTrails = {addChild(make<CoinTrail>(CoinTrail::Options{.angleStart = -65, .xStart = 0})),
                        addChild(make<CoinTrail>(CoinTrail::Options{.angleStart = -110, .xStart = AREA.width}))};
    }
    for (const auto& trail : m_coinTrails)
        trail->restart();
}

void BigWinAnimation::stopCoinTrail() {
    for (const auto& trail : m_coinTrails)
        trail->finish();
}

void BigWinAnimation::addFirework() {
    addChild(make<BigWinFirework>(AREA));
}

void BigWinAnimation::addSparkle() {
    child<Sprite>("SparklesLayer")->addChild(make<BigWinSparkle>(AREA))->init();
}

int BigWinAnimation::getRandomRange(int low, int high) {
    // The added 1 lets the high end come up: from 1 to 3, a fraction of 0.9 gives 1 + 2.
    return low + toInt(randomFraction() * (high - low + 1));
}

Value BigWinAnimation::overrideDefaults(const Value& defaults, const Value& given) {
    const Value merged = Value::record();
    // Only keys of the defaults survive: defaults a=1, b=2 with given b=5, c=9 make a=1, b=5.
    for (const auto& [key, value] : defaults.entries())
        merged.set(key, given.has(key) ? given[key] : value);
    return merged;
}

} // namespace vq
