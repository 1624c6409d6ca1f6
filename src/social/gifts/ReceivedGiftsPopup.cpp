#include "social/gifts/ReceivedGiftsPopup.h"

#include "core/protocol/SrvCompositeActionWrapper.h"
#include "core/text/Lexicon.h"
#include "data/actions/GiftRequests.h"
#include "data/actions/SessionRequests.h"
#include "data/model/GiftModel.h"
#include "social/SocialPopupCommands.h"
#include "social/SocialViews.h"
#include "social/gifts/GiftRenderer.h"
#include "store/PopupBackdrop.h"
#include "ui/controls/InnerShadowItem.h"
#include "ui/controls/ListBox.h"

namespace vq {

namespace {

constexpr const char* LEXICON_GROUP = "ReceivedGiftsPopup.";
constexpr Size CONTENT_SIZE{646, 481};
constexpr double SKYLINE_INSET = 10;
constexpr Rect LIST_BOX{13, 14, 620, 420};
constexpr Rect SLIDER_TRACK_BOX{613, 14, 16, 420};
constexpr Rect PROMOTION_BOX{15, 445, 580, 26};
constexpr uint32_t SEND_BUTTON_COLOR = 0x0081E4;
/// As many members as a batch may hold.
constexpr std::size_t MOST_SENDERS_A_BATCH = 100;

std::string text(const std::string& key) {
    return Lexicon::get(LEXICON_GROUP + key);
}

bool isListed(const GiftVO& gift) {
    return gift.status == GiftVO::STATUS_NEW || gift.status == GiftVO::STATUS_COLLECTED ||
           gift.status == GiftVO::STATUS_GIFTED_BACK || gift.status == GiftVO::STATUS_FROM_BOSK;
}

} // namespace

ReceivedGiftsPopup::ReceivedGiftsPopup() {
    const PopupButton sendGift{
        text("SEND_GIFT_BUTTON_LABEL"), SEND_BUTTON_COLOR, {this, &ReceivedGiftsPopup::handleSendGiftClick}};
    buildFrame(buildContent(), {.title = text("HEADER_LABEL"), .buttons = {sendGift}});
    addPopupBackdrop(*contentContainer(), SKYLINE_INSET);
    requestGifts();
    GiftModel::instance().addEventListener(Event::CHANGE, {this, &ReceivedGiftsPopup::showGifts});
}

Ref<BaseView> ReceivedGiftsPopup::buildContent() {
    const auto content = make<BaseView>(CONTENT_SIZE.width, CONTENT_SIZE.height);
    const auto track = content->addChild(make<InnerShadowItem>());
    track->setPosition(SLIDER_TRACK_BOX.topLeft());
    track->setSize(SLIDER_TRACK_BOX.width, SLIDER_TRACK_BOX.height);

    m_provider = make<ListDataProvider>(ItemRenderer::of<GiftRenderer>());
    m_provider->setLexiconGroupItem(LEXICON_GROUP);
    m_provider->setClickCallback({this, &ReceivedGiftsPopup::handleRowButton});
    const auto listBox = content->addChild(make<ListBox>(LIST_BOX.width, LIST_BOX.height));
    listBox->setPosition(LIST_BOX.topLeft());
    m_list = listBox->list();
    m_list->setProvider(m_provider);

    addLabel(*content, PROMOTION_BOX, {}, text("PROMOTION_LABEL"));
    return content;
}

void ReceivedGiftsPopup::destroy() {
    GiftModel::instance().removeEventListener(Event::CHANGE, {this, &ReceivedGiftsPopup::showGifts});
}

void ReceivedGiftsPopup::requestGifts() {
    if (m_request)
        m_request->cancel();
    m_request = make<SrvActionGetReceivedGifts>();
}

// Each sender is asked for once in the popup's life, however many gifts and reads of the list name them, and those
// that are not known yet are read together: a request for each gift, and a rebuild of the list for each answer, cost
// the square of the list.
void ReceivedGiftsPopup::showGifts() {
    m_provider->setSource(Value::list());
    std::vector<std::string> unknown;
    for (const Ref<GiftVO>& gift : GiftModel::instance().gifts()) {
        if (!isListed(*gift))
            continue;
        m_provider->push(gift);
        if (gift->sender)
            continue;
        if (gift->isFromMascot())
            gift->sender = mascot();
        else if (m_askedSenders.insert(gift->senderId).second)
            unknown.push_back(gift->senderId);
    }
    GiftModel::instance().populateGiftSenderData(m_senders);
    m_list->refresh();
    askForSenders(unknown);
}

Ref<UserModel> ReceivedGiftsPopup::mascot() {
    const auto sender = make<UserModel>();
    sender->firstName = text("BOSK_GIFT_FIRST_NAME");
    sender->lastName = text("BOSK_GIFT_LAST_NAME");
    return sender;
}

// A batch takes at most so many members, so a longer list of senders takes a batch for each part.
void ReceivedGiftsPopup::askForSenders(const std::vector<std::string>& accountIds) {
    for (std::size_t first = 0; first < accountIds.size(); first += MOST_SENDERS_A_BATCH) {
        const std::size_t end = std::min(accountIds.size(), first + MOST_SENDERS_A_BATCH);
        ++m_sendersReads;
        if (end - first == 1) {
            make<SrvActionGetUserAccount>(accountIds[first],
                                          Callback{this,
                                                   [this, id = accountIds[first]](const Value& account) {
                                                       keepSender(id, account);
                                                       handleSendersRead();
                                                   }},
                                          ErrorCallback{this, [this, id = accountIds[first]] {
                                                            m_askedSenders.erase(id);
                                                            handleSendersRead();
                                                        }});
            continue;
        }
        ActionList members;
        for (std::size_t index = first; index < end; ++index) {
            const std::string& id = accountIds[index];
            members.push_back(make<SrvActionGetUserAccount>(
                id, Callback{this, [this, id](const Value& account) { keepSender(id, account); }},
                ErrorCallback{this, [this, id] { m_askedSenders.erase(id); }}, Lazy::Yes));
        }
        make<SrvCompositeActionWrapper>(
            members, Callback{this, &ReceivedGiftsPopup::handleSendersRead},
            ErrorCallback{this, [this, ids = std::vector(accountIds.begin() + first, accountIds.begin() + end)] {
                              for (const std::string& id : ids)
                                  m_askedSenders.erase(id);
                              handleSendersRead();
                          }});
    }
}

void ReceivedGiftsPopup::keepSender(const std::string& accountId, const Value& account) {
    if (account.isRecord())
        m_senders.push(account);
    else
        m_askedSenders.erase(accountId);
}

// The list is drawn again once, when the last read of senders has answered.
void ReceivedGiftsPopup::handleSendersRead() {
    if (--m_sendersReads > 0)
        return;
    GiftModel::instance().populateGiftSenderData(m_senders);
    m_list->refresh();
}

// The list is read again even when the popup has closed meanwhile, so that the lobby's counter is right. A failed
// action reads it too, which gives the row its buttons back.
void ReceivedGiftsPopup::handleRowButton(const Value& choice) {
    make<SrvActionGiftAction>(choice["gift"].as<GiftVO>(), choice["action"].toInt(),
                              held(this, &ReceivedGiftsPopup::handleActionDone),
                              held(this, &ReceivedGiftsPopup::handleActionFailed));
}

// An action that was not sent, or whose login ended, leaves the list as the model has it, whose rows offer again what
// the ledger no longer holds; a read in a session that stands brings it up to date.
void ReceivedGiftsPopup::handleActionFailed(const Error& error) {
    if (!SrvBaseAction::isUnsentOrEnded(error))
        return handleActionDone();
    showGifts();
    requestGifts();
}

void ReceivedGiftsPopup::handleActionDone() {
    m_provider->setSource(Value::list());
    m_list->refresh();
    requestGifts();
}

void ReceivedGiftsPopup::handleSendGiftClick() {
    handleCloseButtonClick();
    make<LocalActionShowSelectGiftsPopup>();
}

} // namespace vq
