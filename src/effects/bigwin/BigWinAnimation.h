#pragma once

#include "runtime/art/MovieClip.h"
#include "runtime/base/Timer.h"
#include "runtime/base/Value.h"

namespace vq {

class CoinTrail;
class DigitRotator;

/// The full-screen celebration of a large gain, 760 by 626: a caption, rays, a counter whose drums roll to the amount,
/// and two fountains of coins. It is invisible until it has an amount, and its owner removes it.
class BigWinAnimation : public MovieClip {
public:
    /// The record may hold "type" and "amount".
    explicit BigWinAnimation(const Value& record = {});

    /// A gain in percent (50 is a big win, 100 a jackpot), or "BigWin" or "Jackpot" in any case. Anything else throws
    /// an `Error`.
    BigWinAnimation& setType(const Value& value);
    std::string getType() const;
    /// Starts the counter and the fountains, or starts them over.
    BigWinAnimation& setAmount(const Value& value);
    const std::string& getAmount() const { return m_amount; }
    /// Lets the drums come to rest and the fountains run dry, as happens by itself after the type's duration.
    void stopCounter();

    /// Extras that the celebration does not use by itself.
    void addFirework();
    void addSparkle();

    /// A whole number from low to high, both included.
    static int getRandomRange(int low, int high);
    /// A new record with exactly the keys of the defaults; a given value wins.
    static Value overrideDefaults(const Value& defaults, const Value& given);

private:
    struct Type;

    static const Type& getTypeFromPercent(const Value& value);
    static const Type& getTypeFromString(const Value& value);
    void emptyCounter();
    void startCounter();
    void initCoinTrails();
    void stopCoinTrail();

    static const Type BIG_WIN;
    static const Type JACKPOT;

    const Type* m_type = &BIG_WIN;
    std::string m_amount = "0";
    Ref<MovieClip> m_infoText;
    Ref<MovieClip> m_counter;
    Timer m_autoStop;
    std::vector<Ref<DigitRotator>> m_digits;
    std::vector<Ref<CoinTrail>> m_coinTrails;
};

} // namespace vq
