#pragma once

#include "runtime/base/Clock.h"
#include "runtime/base/Value.h"

namespace vq {

/// The client of the in-game analytics service. It turns each report into a named record; a platform sends those.
class GameAnalytics : public Object {
public:
    /// What nearly every report carries.
    struct Session {
        double id = 0;
        int level = 0;
    };

    struct ItemPurchase {
        int location = 0;
        std::string currency;
        double unitPrice = 0;
        std::string item;
        double quantity = 0;
    };

    struct Payment {
        std::string paymentType;
        bool success = false;
        double amount = 0;
        std::string currency;
        double amountInDollars = 0;
        std::string itemType;
        double itemCount = 0;
        double fee = 0;
    };

    virtual void open(const std::string& /*playerId*/, const std::string& /*apiKey*/, Milliseconds /*sendInterval*/) {}

    void sessionStart(const Session& session, int age, const std::string& gender, const std::string& country);
    void newUser(const std::string& referrerCode, const std::string& referrerAddress);
    void levelUp(const Session& session);
    void itemBought(const Session& session, const ItemPurchase& purchase);
    void payment(const Session& session, const Payment& payment);
    void wallPostSent(const Session& session, const std::string& postType);
    /// `recipients` is a list of social ids.
    void requestSent(const Session& session, const std::string& message, const Value& recipients);
    void requestAccepted(const Session& session, const std::string& postType, const std::string& senderId, int delay);
    void giftSent(const Session& session, const std::string& giftType, const Value& recipients);
    void giftAccepted(const Session& session, const std::string& giftType, const std::string& senderId, int delay);
    void customEvent(const Session& session, int code, const Value& arguments);

protected:
    /// `name` is that of the function above, and the record's keys are its parameters.
    virtual void send(const std::string& /*name*/, const Value& /*report*/) {}

private:
    void sendInSession(const std::string& name, const Session& session, std::initializer_list<Value::Entry> fields);
};

} // namespace vq
