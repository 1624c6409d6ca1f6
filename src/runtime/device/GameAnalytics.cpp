/*
 * Turns typed reports into a name and a record and passes both to `send`, which does nothing until
 * a subclass overrides it. Reports tied to a session go through `sendInSession`, which adds the
 * session's id and level; `newUser` has no session and calls `send` itself. Nothing is stored here
 * between calls.
 */
#include "runtime/device/GameAnalytics.h"

namespace vq {

void GameAnalytics::sessionStart(const Session& session, int age, const std::string& gender,
                                 const std::string& country) {
    sendInSession("sessionStart", session, {{"age", age}, {"gender", gender}, {"country", country}});
}

void GameAnalytics::newUser(const std::string& referrerCode, const std::string& referrerAddress) {
    send("newUser", Value::record({{"referrerCode", referrerCode}, {"referrerAddress", referrerAddress}}));
}

void GameAnalytics::levelUp(const Session& session) {
    // The report has no fields of its own: it carries the level that `session` holds at the time
    // of the call.
    sendInSession("levelUp", session, {});
}

void GameAnalytics::itemBought(const Session& session, const ItemPurchase& purchase) {
    sendInSession("itemBought", session,
                  {{"location", purchase.location},
                   {"currency", purchase.currency},
                   {"unitPrice", purchase.unitPrice},
                   {"item", purchase.item},
                   {"quantity", purchase.quantity}});
}

void GameAnalytics::payment(const Session& session, const Payment& payment) {
    sendInSession("payment", session,
                  {{"paymentType", payment.paymentType},
                   {"success", payment.success},
                   {"amount", payment.amount},
                   {"currency", payment.currency},
                   {"amountInDollars", payment.amountInDollars},
                   {"itemType", payment.itemType},
                   {"itemCount", payment.itemCount},
                   {"fee", payment.fee}});
}

void GameAnalytics::wallPostSent(const Session& session, const std::string& postType) {
    sendInSession("wallPostSent", session, {{"postType", postType}});
}

void GameAnalytics::requestSent(const Session& session, const std::string& message, const Value& recipients) {
    // `recipients` goes into the report as it is, so the report shares the caller's list: an
    // override of `send` that keeps the report would see later changes to it.
    sendInSession("requestSent", session, {{"message", message}, {"recipients", recipients}});
}

void GameAnalytics::requestAccepted(const Session& session, const std::string& postType, const std::string& senderId,
                                    int delay) {
    sendInSession("requestAccepted", session, {{"postType", postType}, {"senderId", senderId}, {"delay", delay}});
}

void GameAnalytics::giftSent(const Session& session, const std::string& giftType, const Value& recipients) {
    sendInSession("giftSent", session, {{"giftType", giftType}, {"recipients", recipients}});
}

void GameAnalytics::giftAccepted(const Session& session, const std::string& giftType, const std::string& senderId,
                                 int delay) {
    sendInSession("giftAccepted", session, {{"giftType", giftType}, {"senderId", senderId}, {"delay", delay}});
}

void GameAnalytics::customEvent(const Session& session, int code, const Value& arguments) {
    // `arguments` stays nested under its own key, so a "level" inside it does not clash with the
    // session's.
    sendInSession("customEvent", session, {{"code", code}, {"arguments", arguments}});
}

void GameAnalytics::sendInSession(const std::string& name, const Session& session,
                                  std::initializer_list<Value::Entry> fields) {
    const Value report = Value::record(fields);
    // These are set last, so they would replace a field of the same name. The report can be
    // written although it is const, as `set` changes the shared content.
    report.set("sessionId", session.id);
    report.set("level", session.level);
    send(name, report);
}

} // namespace vq
