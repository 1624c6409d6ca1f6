#pragma once

#include "board/forms/TradeObjectForm.h"

#include <vector>

namespace vq {

class BuyChoice;
class SocialTrends;
class UserProfile;

/// The form without a position: the player chooses a bid and a power play, and buys. The level decides between presets
/// and sliders, and which buttons there are.
class TradeObjectBuyView : public TradeObjectForm {
public:
    explicit TradeObjectBuyView(const FormSwitches& switches);

    void setBidValues(double minValue, double maxValue, double selectedValue);
    void setLeverageValues(int minValue, int maxValue, int selectedValue);
    void updateMaxInvestment(double max) override;
    /// A speed-trading form has no strip for these.
    void updateMarketSocial(int count, const std::vector<Ref<UserProfile>>& icons);

    double getUserBidValue() const;
    int getUserLeverageValue() const;

private:
    void buildButtons(const FormSwitches& switches);
    void buildChoices(const FormSwitches& switches);
    void buildFooter(int time);
    void buildTitle(int time);
    void buy(const char* type);
    void raiseWithChoice(const char* type);

    Ref<BuyChoice> m_bidChoice;
    Ref<BuyChoice> m_leverageChoice;
    Ref<SocialTrends> m_socialTrends;
};

} // namespace vq
