#pragma once

#include "runtime/base/Value.h"
#include "ui/popups/PopupBase.h"

namespace vq {

class PackLines;
class SrvBaseAction;

/// The power-play store, which sells for coins. It waits for the server's answer and shows a refusal.
class BuyLeveragePopupSection : public PopupBase {
public:
    BuyLeveragePopupSection();

    void resume() override;
    void resign() override;

private:
    void buildDescription();
    void handlePacks(const Value& packs);
    void handleBuyButton();
    void handleBought(const Value& pack);
    void handleOrderError(const Error& error);
    void setOrdering(bool isOrdering);
    void cancelPackRequest();

    Ref<Sprite> m_art;
    Ref<BaseView> m_contentView;
    Ref<PackLines> m_lines;
    Value m_packs;
    Ref<SrvBaseAction> m_packRequest;
    bool m_isOrdering = false;
};

} // namespace vq
