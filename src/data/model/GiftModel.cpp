#include "data/model/GiftModel.h"

#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <algorithm>

namespace vq {

namespace {

Ref<UserModel> senderOf(const Value& account) {
    auto sender = make<UserModel>();
    sender->extId = account["extId"].toText();
    sender->firstName = account["firstname"].toText();
    sender->lastName = account["lastname"].toText();
    sender->profileImg = account["avatar"].toText();
    return sender;
}

} // namespace

GiftModel& GiftModel::instance() {
    return global<GiftModel>();
}

void GiftModel::setGiftPackages(const std::vector<Ref<GiftPackageVO>>& packages) {
    if (&packages == &m_giftPackages)
        return;
    m_giftPackages = packages;
    dispatchEvent(Event(Event::CHANGE));
}

void GiftModel::setGifts(const std::vector<Ref<GiftVO>>& gifts) {
    if (&gifts == &m_gifts)
        return;
    m_gifts = gifts;
    dispatchEvent(Event(Event::CHANGE));
}

Ref<GiftPackageVO> GiftModel::getGiftPackageById(int id) const {
    return findById(m_giftPackages, id);
}

Ref<GiftVO> GiftModel::getGiftById(int id) const {
    return findById(m_gifts, id);
}

Ref<GiftVO> GiftModel::getGiftBySenderId(const std::string& id) const {
    const auto found = std::ranges::find_if(m_gifts, [&](const auto& gift) { return gift->senderId == id; });
    return found == m_gifts.end() ? nullptr : *found;
}

Ref<GiftVO> GiftModel::getGiftBySenderExtId(const std::string& extId) const {
    const auto found = std::ranges::find_if(m_gifts, [&](const auto& gift) { return gift->senderExtId == extId; });
    return found == m_gifts.end() ? nullptr : *found;
}

void GiftModel::populateGiftSenderData(const Value& accounts) {
    for (const Value& account : rowsOf(accounts)) {
        for (const Ref<GiftVO>& gift : m_gifts) {
            if (account["id"].looselyEquals(gift->senderId))
                gift->sender = senderOf(account);
        }
    }
}

} // namespace vq
