#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Value.h"

namespace vq {

class SrvBaseAction;

/// The one coin pack that a board offers when coins run out: the cheapest to a player who has never paid, else the
/// dearest.
class CoinPackOffer : public Object {
public:
    /// `chosen` gets the pack. It does not run when the list fails or is empty.
    void loadCoinsPackages(const Callback& chosen);
    /// Does nothing before a pack has been chosen.
    void buy();

private:
    void choose(const Value& packs, const Callback& chosen);

    Ref<SrvBaseAction> m_getCoinsDataAction;
    Ref<SrvBaseAction> m_buyCreditAction;
    Value m_neededCoinsPack;
};

/// What a board does when a list of packs fails to load.
void logPackListError();

} // namespace vq
