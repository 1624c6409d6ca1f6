#pragma once

#include "support/StandinLink.h"
#include "tools/monkey/Dice.h"

#include <map>
#include <optional>
#include <set>

namespace vq {

/// A sale or a side game's collection as it went out: the trade object's or the game's id, and what met it.
struct SaleSent {
    int type;
    int id;
    Milliseconds at;
    /// What the player was doing, and the line's fault, once it has been chosen.
    std::string doing;
    std::string fault;
    /// Whether the server agreed, whatever became of its reply.
    bool isAgreed = false;
    /// Whether the client was told that the server agreed though it had refused: the line garbled the refusal into a
    /// reply that the protocol reads as a confirmation, which the client rightly believes.
    bool isToldAgreed = false;
    /// Whether the client may rightly take the sale for done.
    bool mayBeTakenForDone() const { return isAgreed || isToldAgreed; }
};

/// An exchange as the line carried it, for what the client did while it was under way.
struct ExchangeSent {
    int type;
    /// The work and what it is done to, as the server's record of work done keys it.
    std::pair<int, int> work;
    Milliseconds sentAt;
    /// When it ended for the client: its answer, its failure, or the client's own time-out, whichever came first.
    Milliseconds endsAt;
    /// Whether the client cannot know if the server acted: the line failed after the request went out.
    bool mayBeDone = false;
    /// The client's login when it went out, what the player was doing then, and the gift whose row was under the
    /// finger.
    int login = 0;
    std::string doing;
    std::optional<int> giftUnderFinger;
    /// The line's fault, and the server's answer: its code, or 300 for success.
    std::string fault;
    int answer = 0;
};

/// A bad line to the stand-in: it delays, reorders, drops, cuts and garbles, refuses, delivers requests after the
/// client has given them up, and now and then loses the session. It also watches the requests that move coins.
class FaultyNetwork {
public:
    FaultyNetwork(StandinLink& server, std::uint64_t seed);

    void handle(const Ref<HttpExchange>& exchange);

    /// The share of exchanges that go wrong; 0 also ends the ordinary delays.
    void setFaultRate(double rate) { m_faultRate = rate; }
    /// The share of work (payments, sales, gift actions, the bonus's collection) that the server refuses besides, while
    /// the line is faulty.
    void setWorkRefusalRate(double rate) { m_workRefusalRate = rate; }
    /// Whether any reply's values have been changed so far.
    bool hasGarbled() const { return m_hasGarbled; }

    /// Each touch of the player may pay once; any further payment fails the test.
    void allowPayment() { m_mayPay = true; }
    bool hasCredited(const std::string& orderId) const { return m_creditedOrders.contains(orderId); }
    /// The sales and collections of side games that the client has sent so far, oldest first.
    const std::vector<SaleSent>& salesSent() const { return m_salesSent; }
    /// The gift whose row the first tap of the player's burst under way landed on: the one gift that may go now, since
    /// the further taps of a burst may act only where its first tap did.
    void setGiftUnderFinger(std::optional<int> giftId) { m_giftUnderFinger = giftId; }
    /// What the player is doing now, for the messages.
    void setDoing(std::string doing) { m_doing = std::move(doing); }
    /// How many times the server refused work that the client asked for again after a reply was garbled since the
    /// work was done: a client told a falsehood may rightly ask again, so these are not faults.
    int repeatsAfterGarbling() const { return m_repeatsAfterGarbling; }
    /// How many times the server refused work that arrived after the client had given it up, and had asked for it
    /// again since, in a later login or after the time-out: the client could not know that it was still on its way.
    int lateArrivalsOfWorkDone() const { return m_lateArrivalsOfWorkDone; }
    /// The types of the coin-moving requests that have been sent.
    const std::set<int>& coinRequests() const { return m_coinRequests; }
    /// Every exchange so far, oldest first.
    const std::vector<ExchangeSent>& exchanges() const { return m_exchanges; }
    /// When the hourly bonus was last read or collected.
    std::optional<Milliseconds> lastBonusReadAt() const { return m_lastBonusReadAt; }

private:
    /// Answers the index of the request's sale, if it is one.
    std::optional<std::size_t> watch(const Value& envelope);
    void refuse(const Value& envelope);
    void checkTheServersNotes(const Value& envelope, const Value& reply, std::size_t exchange);
    bool isAskedAgainSinceGivenUp(std::size_t exchange) const;
    HttpReply answer(const HttpRequest& request, const Value& envelope, std::optional<std::size_t> sale,
                     std::size_t exchange);
    std::string garbled(const std::string& body, const Value& envelope);
    Value nonsense();

    StandinLink& m_server;
    Dice m_dice;
    double m_faultRate = 0;
    double m_workRefusalRate = 0;
    bool m_hasGarbled = false;
    bool m_mayPay = false;
    std::set<int> m_coinRequests;
    std::set<std::string> m_creditedOrders;
    std::vector<SaleSent> m_salesSent;
    std::vector<ExchangeSent> m_exchanges;
    std::optional<Milliseconds> m_lastBonusReadAt;
    std::optional<int> m_giftUnderFinger;
    std::size_t m_repeatsSeen = 0;
    std::string m_doing;
    /// The fault that each request met last, and when and how it was sent, by its envelope.
    std::map<std::string, std::string> m_lastFaults;
    std::map<std::string, std::string> m_lastFaultNames;
    /// When the server last did each kind of work to each thing (a trade object, a game, a gift), and when a reply was
    /// last garbled.
    std::map<std::pair<int, int>, Milliseconds> m_lastDone;
    std::optional<Milliseconds> m_lastGarbledAt;
    int m_repeatsAfterGarbling = 0;
    int m_lateArrivalsOfWorkDone = 0;
};

} // namespace vq
