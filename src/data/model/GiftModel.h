#pragma once

#include "data/model/GiftPackageVO.h"
#include "data/model/GiftVO.h"
#include "runtime/base/EventDispatcher.h"

#include <vector>

namespace vq {

/// The gift packages on offer and the gifts received. Each list is empty until its first reply and is replaced whole,
/// which fires "change"; writing the very list that is held does nothing.
class GiftModel : public EventDispatcher {
public:
    static GiftModel& instance();

    const std::vector<Ref<GiftPackageVO>>& giftPackages() const { return m_giftPackages; }
    void setGiftPackages(const std::vector<Ref<GiftPackageVO>>& packages);

    const std::vector<Ref<GiftVO>>& gifts() const { return m_gifts; }
    void setGifts(const std::vector<Ref<GiftVO>>& gifts);

    /// Null when there is none.
    Ref<GiftPackageVO> getGiftPackageById(int id) const;
    Ref<GiftVO> getGiftById(int id) const;
    Ref<GiftVO> getGiftBySenderId(const std::string& id) const;
    Ref<GiftVO> getGiftBySenderExtId(const std::string& extId) const;

    /// Gives the gifts their `sender` from a list of account records. Fires nothing: the caller redraws.
    void populateGiftSenderData(const Value& accounts);

private:
    friend struct Maker;
    GiftModel() = default;

    std::vector<Ref<GiftPackageVO>> m_giftPackages;
    std::vector<Ref<GiftVO>> m_gifts;
};

} // namespace vq
