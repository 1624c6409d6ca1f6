#pragma once

#include "board/pairrace/RaceCard.h"
#include "runtime/display/Sprite.h"

namespace vq {

class Logo;
class MovieClip;
class TextField;

/// What the running and the finish panel of a race share: a green or red bar with a header, the logo of the player's
/// pick, the bid and the amount won or lost.
class PairRaceStakeView : public Sprite {
public:
    ~PairRaceStakeView() override;

    void init(const RaceCard& card) { m_logoUrls = card.logoUrls; }

    virtual void setBidValue(double bid);
    void setWinLostValue(double amount);
    /// Any index but 0 and 1 clears the logo.
    void setMasterTradeObjectIndex(int index);
    /// True at first. Only a change acts.
    void setIsWinning(bool isWinning);

protected:
    explicit PairRaceStakeView(std::string_view barSymbol);

    MovieClip& bar() const { return *m_bar; }
    Ref<TextField> header() const;
    bool isWinning() const { return m_isWinning; }
    void showOnlyFittingBackground();
    virtual void showVerdict() = 0;

    /// "$2.50M"
    static std::vector<std::string> largeMoneyForms(double amount);

private:
    void showMoney(std::string_view fieldName, double amount);

    Ref<MovieClip> m_bar;
    Ref<Logo> m_logo;
    std::array<std::string, 2> m_logoUrls;
    bool m_isWinning = true;
};

} // namespace vq
