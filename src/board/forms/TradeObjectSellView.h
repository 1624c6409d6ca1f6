#pragma once

#include "board/forms/PositionForm.h"
#include "effects/banners/SellBanners.h"
#include "runtime/tween/Property.h"

#include <optional>

namespace vq {

/// The form of a running position. Its skin is that of a gain or of a loss for life; the panel replaces the form when
/// the profit changes sign.
class TradeObjectSellView : public PositionForm, public IGlowHost {
public:
    // No banner, and three ever stronger ones.
    static constexpr int STATUS_0 = 0;
    static constexpr int STATUS_1 = 1;
    static constexpr int STATUS_2 = 2;
    static constexpr int STATUS_3 = 3;

    enum class Skin { Profit, Losing };

    /// With a time limit the form has a timer.
    explicit TradeObjectSellView(Skin skin = Skin::Profit, int time = 0);

    bool profit() const { return m_profit; }
    void setBid(const BidData& position) override;
    /// Counts to the new value, from the one on show; the first value of a form shows at once. The profit that the
    /// form shows follows the value on show.
    void setCurrentValue(double value);
    /// A form built in place of another for the same position (a new skin, a new level) goes on from the figures that
    /// the other showed, rather than counting up from nothing.
    void continueFrom(const TradeObjectSellView& before);

    int status() const { return m_status; }
    void setStatus(int status);
    void setGlow(int level) override;

    // The figures on show. Writing one rewrites its label at once.
    double bidValue() const { return m_bidValue; }
    void setBidValue(double value);
    double leverageValue() const { return m_leverageValue; }
    void setLeverageValue(double value);
    double currentValueValue() const { return m_currentValueValue; }
    void setCurrentValueValue(double value);
    /// The profit on show.
    double priceValue() const { return m_priceValue; }
    void setPriceValue(double value);

private:
    void buildProfitLabel();
    void showProfit();
    void countTo(Property figure, std::optional<double>& target, double value);
    Ref<MovieClip> makeBanner() const;
    void sell();

    bool m_profit;
    Ref<TextField> m_priceLabel;
    Ref<Sprite> m_statusCont;
    int m_status = STATUS_0;
    double m_bidValue = 0;
    double m_leverageValue = 0;
    double m_currentValueValue = 0;
    double m_priceValue = 0;
    // What the value counts to; none before the first figures.
    std::optional<double> m_currentValueTarget;
};

} // namespace vq
