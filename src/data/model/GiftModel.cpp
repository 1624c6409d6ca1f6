/*
 * Stores gift packages and gifts and finds them by id or sender. Senders are filled in as a second
 * step: once setGifts has stored the gifts, populateGiftSenderData matches account records to them
 * by sender id. Gifts stored later need that step again.
 */
#include "data/model/GiftModel.h"

#include "data/model/Records.h"
#include "runtime/base/Globals.h"

#include <algorithm>
#include <unordered_map>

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
    // Compares addresses, not contents: a separate list with equal packages is still stored and
    // fires the change.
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

// When one sender has sent several gifts, the first in list order is returned.
Ref<GiftVO> GiftModel::getGiftBySenderId(const std::string& id) const {
    const auto found = std::ranges::find_if(m_gifts, [&](const auto& gift) { return gift->senderId == id; });
    return found == m_gifts.end() ? nullptr : *found;
}

Ref<GiftVO> GiftModel::getGiftBySenderExtId(const std::string& extId) const {
    const auto found = std::ranges::find_if(m_gifts, [&](const auto& gift) { return gift->senderExtId == extId; });
    return found == m_gifts.end() ? nullptr : *found;
}

// The accounts are found by their id, so that many senders and many gifts cost no more than their sum.
void GiftModel::populateGiftSenderData(const Value& accounts) {
    std::unordered_map<std::string, Value> accountById;
    for (const Value& account : rowsOf(accounts))
        accountById.insert_or_assign(account["id"].toText(), account);
    for (const Ref<GiftVO>& gift : m_gifts) {
        // A gift without a matching account keeps the sender it had, and two gifts from one
        // account each get their own UserModel.
        const auto account = accountById.find(gift->senderId);
        if (account != accountById.end())
            gift->sender = senderOf(account->second);
    }
}

} // namespace vq
