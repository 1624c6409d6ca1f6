#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vq {

class SrvBaseAction;

/// The cheapest power-play pack, which a trading board offers when power play runs out.
class LeveragePackOffer : public Object {
public:
    /// Gets the pack's power play as a whole multiple, and its price in coins.
    using Chosen = Handler<double, double>;

    /// `chosen` does not run when the list fails or is empty.
    void loadLeveragePackages(const Chosen& chosen);
    /// Does nothing before a pack has been chosen.
    void buy();

private:
    void choose(const Value& packs, const Chosen& chosen);
    double quantity() const;
    double price() const;

    Ref<SrvBaseAction> m_getLeverageDataAction;
    Ref<SrvBaseAction> m_buyPowerupAction;
    Value m_cheapestLevaragePack;
};

} // namespace vq
