#pragma once

#include "support/StandinLink.h"
#include "tools/monkey/Dice.h"

#include <map>
#include <set>

namespace vq {

/// A bad line to the stand-in: it delays, reorders, drops, cuts and garbles, and now and then loses the session. It
/// also watches the requests that move coins.
class FaultyNetwork {
public:
    FaultyNetwork(StandinLink& server, std::uint64_t seed);

    void handle(const Ref<HttpExchange>& exchange);

    /// The share of exchanges that go wrong; 0 also ends the ordinary delays.
    void setFaultRate(double rate) { m_faultRate = rate; }
    /// Whether any reply's values have been changed so far.
    bool hasGarbled() const { return m_hasGarbled; }

    /// Each touch of the player may pay once; any further payment fails the test.
    void allowPayment() { m_mayPay = true; }
    bool hasCredited(const std::string& orderId) const { return m_creditedOrders.contains(orderId); }
    /// How many sales and collections of side games the client has sent so far.
    int salesSent() const { return m_salesSent; }
    /// The player has touched the row of this gift, so it may go.
    void allowGiftToGo(int giftId) { m_touchedGifts.insert(giftId); }
    /// What the player is doing now, for the messages.
    void setDoing(std::string doing) { m_doing = std::move(doing); }
    /// The types of the coin-moving requests that have been sent.
    const std::set<int>& coinRequests() const { return m_coinRequests; }

private:
    void watch(const Value& envelope);
    void checkTheServersNotes(const Value& envelope, const Value& reply);
    HttpReply answer(const HttpRequest& request, const Value& envelope);
    std::string garbled(const std::string& body, const Value& envelope);
    Value nonsense();

    StandinLink& m_server;
    Dice m_dice;
    double m_faultRate = 0;
    bool m_hasGarbled = false;
    bool m_mayPay = false;
    std::set<int> m_coinRequests;
    std::set<std::string> m_creditedOrders;
    int m_salesSent = 0;
    std::set<int> m_touchedGifts;
    std::size_t m_repeatsSeen = 0;
    std::string m_doing;
    /// The fault that each request met last, by its envelope.
    std::map<std::string, std::string> m_lastFaults;
};

} // namespace vq
