#include "tools/monkey/FaultyNetwork.h"

#include "core/protocol/Protocol.h"
#include "core/protocol/SrvBaseAction.h"
#include "runtime/base/Json.h"
#include "runtime/base/Loop.h"
#include "runtime/net/SocketTransport.h"

#include <gtest/gtest.h>

namespace vq {

namespace {

enum class Fault {
    None,
    Late,
    Dropped,
    ReplyLost,
    Silence,
    Cut,
    BadStatus,
    SessionLost,
    Garbled,
    Refused,
    ArrivesLate
};
constexpr const char* FAULT_NAMES[] = {
    "none",         "a late reply",   "a dropped request", "a lost reply", "silence",       "a cut reply",
    "a bad status", "a lost session", "a garbled reply",   "a refusal",    "a late arrival"};

/// Each as often as it is listed.
constexpr Fault FAULTS[] = {Fault::Late,    Fault::Late,      Fault::Late,        Fault::Dropped,
                            Fault::Dropped, Fault::ReplyLost, Fault::ReplyLost,   Fault::Silence,
                            Fault::Cut,     Fault::BadStatus, Fault::Garbled,     Fault::SessionLost,
                            Fault::Garbled, Fault::Garbled,   Fault::Garbled,     Fault::Refused,
                            Fault::Refused, Fault::Refused,   Fault::ArrivesLate, Fault::ArrivesLate};
/// How long after the client has given a request up it reaches the server, at a late arrival.
constexpr double LONGEST_ARRIVAL_AFTER_TIMEOUT_MS = 30'000;
/// Polls are most of the traffic. Were the rest no likelier to fail, hardly a buy or a world load ever would.
constexpr double RARE_REQUEST_FACTOR = 3;
constexpr int LARGEST_POLL = 6;
/// The "type" of request 250 that collects the hourly bonus.
constexpr int BONUS_COLLECTION = 1;
/// How often a gift's action, and the read of the gifts that follows it, are answered at once: then the list has been
/// rebuilt before a burst's next tap, which lands on the row that moved up.
constexpr double INSTANT_GIFT_REPLY_CHANCE = 0.5;

const HttpReply BROKEN_OFF{.status = HttpReply::NO_ANSWER};

int typeOf(const Value& envelope) {
    return envelope["requestType"].toInt();
}

bool isPayment(int type) {
    return type == REQUEST_TYPE_BUY_TA || type == REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY ||
           type == REQUEST_TYPE_PAIR_RACE_UPDOWN_BUY || type == REQUEST_TYPE_PLACE_ORDER;
}

bool isSale(int type) {
    return type == REQUEST_TYPE_SELL_TA || type == REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL ||
           type == REQUEST_TYPE_PAIR_RACE_SELL;
}

/// What the server may refuse for reasons of its own: coins run short, a market closes, a game has moved on.
bool isWork(const Value& envelope) {
    const int type = typeOf(envelope);
    return isPayment(type) || isSale(type) || type == REQUEST_TYPE_GIFT_ACTION ||
           (type == REQUEST_TYPE_GET_HOURLY_BONUS && envelope["requestData"]["type"].toInt() == BONUS_COLLECTION);
}

bool isGiftWork(int type) {
    return type == REQUEST_TYPE_GIFT_ACTION || type == REQUEST_TYPE_GET_RECEIVED_GIFTS;
}

/// The work and what it is done to: a trade object, a game, a gift, or nothing named.
std::pair<int, int> workOf(const Value& envelope) {
    const Value data = envelope["requestData"];
    for (const char* key : {"toId", "gameId", "giftId"}) {
        if (data.isRecord() && data.has(key))
            return {typeOf(envelope), data[key].toInt()};
    }
    return {typeOf(envelope), 0};
}

/// A read of the hourly bonus's status, or a collection, which reads it too; alone or in a batch.
bool isBonusRead(const Value& envelope) {
    if (typeOf(envelope) == REQUEST_TYPE_MULTIPART)
        return std::ranges::any_of(envelope["requestData"].items(), isBonusRead);
    return typeOf(envelope) == REQUEST_TYPE_GET_HOURLY_BONUS;
}

bool movesCoins(int type) {
    return isPayment(type) || type == REQUEST_TYPE_SELL_TA || type == REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL ||
           type == REQUEST_TYPE_PAIR_RACE_SELL || type == REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT;
}

/// A batch is the one thing that the client sends again after a failure.
void expectNoCoinsMoveIn(const Value& batch) {
    for (const Value& member : batch["requestData"].items()) {
        EXPECT_FALSE(movesCoins(typeOf(member))) << "A batch carries a request that moves coins: " << typeOf(member);
        if (typeOf(member) == REQUEST_TYPE_MULTIPART)
            expectNoCoinsMoveIn(member);
    }
}

struct Slot {
    Value container;
    std::string key;
    int index;
};

void collectSlots(const Value& value, std::vector<Slot>& slots) {
    for (const auto& [key, item] : value.entries()) {
        slots.push_back({value, key, -1});
        collectSlots(item, slots);
    }
    // The first few rows stand for a long list, or levels and instruments would get all the attention.
    for (int index = 0; value.isList() && index < std::min(value.size(), 14); ++index) {
        slots.push_back({value, "", index});
        collectSlots(value[index], slots);
    }
}

} // namespace

FaultyNetwork::FaultyNetwork(StandinLink& server, std::uint64_t seed) : m_server(server), m_dice(seed) {}

void FaultyNetwork::handle(const Ref<HttpExchange>& exchange) {
    const HttpRequest& request = exchange->request();
    const Value envelope = parseJson(request.field("request").value_or("")).value_or(Value());
    const std::optional<std::size_t> sale = watch(envelope);

    const bool isPoll = typeOf(envelope) == REQUEST_TYPE_MULTIPART && envelope["requestData"].size() <= LARGEST_POLL;
    const bool isFaulty = m_dice.chance(m_faultRate * (isPoll ? 1 : RARE_REQUEST_FACTOR));
    Fault fault = isFaulty ? m_dice.pick(FAULTS) : Fault::None;
    // A refused payment is a plain refusal, and it leaves less to sell.
    const double workRefusalRate = isPayment(typeOf(envelope)) ? m_workRefusalRate / 2 : m_workRefusalRate;
    if (fault == Fault::None && m_faultRate > 0 && isWork(envelope) && m_dice.chance(workRefusalRate))
        fault = Fault::Refused;
    // Only the gateway refuses, and only a request with a time-out of its own can arrive after it.
    if ((fault == Fault::Refused && !envelope) || (fault == Fault::ArrivesLate && (!envelope || !request.timeout)))
        fault = Fault::Dropped;
    if (fault == Fault::SessionLost && envelope)
        m_server.controls().endSessions();
    if (fault == Fault::Refused)
        refuse(envelope);

    const std::string faultName = FAULT_NAMES[static_cast<int>(fault)];
    m_lastFaults[toJson(envelope)] =
        fmt::format("{}, sent {} at {:.1f} s", faultName, m_doing.empty() ? "between taps" : m_doing,
                    loop().now().count() / 1000.0);
    m_lastFaultNames[toJson(envelope)] = faultName;
    if (sale)
        m_salesSent[*sale].fault = faultName;
    const Milliseconds timeout =
        request.timeout ? std::chrono::duration_cast<Milliseconds>(*request.timeout) : Milliseconds::max();
    m_exchanges.push_back({.type = typeOf(envelope),
                           .work = workOf(envelope),
                           .sentAt = loop().now(),
                           .endsAt = loop().now(),
                           .mayBeDone = fault != Fault::None && fault != Fault::Late && fault != Fault::Refused,
                           .login = SrvBaseAction::loginGeneration(),
                           .doing = m_doing.empty() ? "between taps" : m_doing,
                           .giftUnderFinger = m_giftUnderFinger,
                           .fault = faultName});
    const std::size_t index = m_exchanges.size() - 1;

    // The client has given the request up by the time the server acts on it, and hears nothing of it.
    if (fault == Fault::ArrivesLate) {
        m_exchanges[index].endsAt = loop().now() + timeout;
        const Milliseconds arrival = timeout + Milliseconds(toInt(m_dice.between(0, LONGEST_ARRIVAL_AFTER_TIMEOUT_MS)));
        after(arrival, detached([this, exchange, envelope, sale, index] {
                  exchange->finish(answer(exchange->request(), envelope, sale, index));
              }));
        return;
    }

    HttpReply reply = fault == Fault::Dropped ? BROKEN_OFF : answer(request, envelope, sale, index);
    if (fault == Fault::ReplyLost || fault == Fault::Silence)
        reply = BROKEN_OFF;
    else if (fault == Fault::BadStatus)
        reply.status = 502;
    else if (fault == Fault::Cut)
        reply.body.resize(m_dice.below(reply.body.size() + 1));
    else if (fault == Fault::Garbled && envelope)
        reply.body = garbled(reply.body, envelope);
    // A record is an error reply only when its code says so; any other code, or none, confirms.
    if (const std::optional<Value> told = parseJson(reply.body);
        fault == Fault::Garbled && sale && told && told->isRecord() &&
        !(*told)[KEY_RESPONSE_CODE].looselyEquals(REQUEST_CODE_ERROR))
        m_salesSent[*sale].isToldAgreed = !m_salesSent[*sale].isAgreed;

    const bool isAtOnce =
        m_faultRate == 0 || (isGiftWork(typeOf(envelope)) && m_dice.chance(INSTANT_GIFT_REPLY_CHANCE));
    double delayMs = isAtOnce ? 0 : m_dice.between(0, 250);
    if (fault == Fault::Late)
        delayMs = m_dice.between(1000, 12000);
    else if (fault == Fault::Silence)
        delayMs = SocketTransport::silenceLimitMs(request);
    m_exchanges[index].endsAt = loop().now() + std::min(Milliseconds(toInt(delayMs)), timeout);
    after(Milliseconds(delayMs), detached([exchange, reply] { exchange->finish(reply); }));
}

// The server refuses the request, or one member of a batch, with a code that the protocol gives it, and does nothing of
// it. A lost session is a fault of its own.
void FaultyNetwork::refuse(const Value& envelope) {
    const std::vector<Value> members = envelope["requestData"].items();
    const bool isWholeRefused = typeOf(envelope) != REQUEST_TYPE_MULTIPART || members.empty() || m_dice.chance(0.25);
    const int type = isWholeRefused ? typeOf(envelope) : typeOf(m_dice.pick(members));
    std::vector<int> codes{RESPONSE_ERROR_MAL_FROMATED_REQUEST, RESPONSE_ERROR_INVALID_JSON,
                           RESPONSE_ERROR_MISSING_ARGUMENT, RESPONSE_ERROR_UNKNOWN_REQUEST_TYPE,
                           RESPONSE_ERROR_PROCCESSING_FAILD};
    if (type == REQUEST_TYPE_BUY_TA)
        codes.insert(codes.end(), {RESPONSE_ERROR_NOT_ENOUGH_COINS, RESPONSE_ERROR_NOT_ENOUGH_POWER_PLAY,
                                   RESPONSE_ERROR_MARKET_CLOSED});
    else if (type == REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_BUY)
        codes.insert(codes.end(),
                     {RESPONSE_ERROR_NOT_ENOUGH_COINS, RESPONSE_ERROR_SIDE_GAME_STARTED, RESPONSE_ERROR_MARKET_CLOSED});
    else if (type == REQUEST_TYPE_SIDE_GAME_ACTION_UPDOWN_SELL)
        codes.push_back(RESPONSE_ERROR_SIDE_GAME_COLLECTED);
    m_server.controls().failNext(type, m_dice.pick(codes), "The line's server refused this.");
}

std::optional<std::size_t> FaultyNetwork::watch(const Value& envelope) {
    if (envelope && typeOf(envelope) == REQUEST_TYPE_MULTIPART)
        expectNoCoinsMoveIn(envelope);
    if (movesCoins(typeOf(envelope)))
        m_coinRequests.insert(typeOf(envelope));
    if (isBonusRead(envelope))
        m_lastBonusReadAt = loop().now();
    if (isPayment(typeOf(envelope))) {
        EXPECT_TRUE(std::exchange(m_mayPay, false)) << "A request pays without a touch of its own: " << envelope;
    }
    if (!isSale(typeOf(envelope)))
        return std::nullopt;
    const Value data = envelope["requestData"];
    m_salesSent.push_back({typeOf(envelope), (data.has("toId") ? data["toId"] : data["gameId"]).toInt(), loop().now(),
                           m_doing.empty() ? "between taps" : m_doing, "not chosen yet", false});
    return m_salesSent.size() - 1;
}

HttpReply FaultyNetwork::answer(const HttpRequest& request, const Value& envelope, std::optional<std::size_t> sale,
                                std::size_t exchange) {
    const HttpReply reply = m_server.answer(request);
    const Value answered = parseJson(reply.body).value_or(Value());
    const bool isDone = answered["responseCode"].toInt() == RESPONSE_CODE_SUCCESS;
    m_exchanges[exchange].answer = isDone ? RESPONSE_CODE_SUCCESS : answered["error"]["code"].toInt();
    checkTheServersNotes(envelope, answered, exchange);
    if (envelope && isDone)
        m_lastDone[workOf(envelope)] = loop().now();
    if (sale)
        m_salesSent[*sale].isAgreed = isDone;
    if (typeOf(envelope) == REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT && isDone)
        m_creditedOrders.insert(envelope["requestData"]["transactionId"].toText());
    return reply;
}

// A request that arrives late may find its work done by a repeat that went out after the client had given it up, in a
// later login or after its time-out: the client could not know that the first was still on its way.
bool FaultyNetwork::isAskedAgainSinceGivenUp(std::size_t exchange) const {
    const ExchangeSent& late = m_exchanges[exchange];
    if (late.fault != FAULT_NAMES[static_cast<int>(Fault::ArrivesLate)])
        return false;
    return std::any_of(m_exchanges.begin() + static_cast<std::ptrdiff_t>(exchange) + 1, m_exchanges.end(),
                       [&](const ExchangeSent& again) {
                           return again.work == late.work && (again.login != late.login || again.sentAt >= late.endsAt);
                       });
}

// Before any fault of the line: this is what the server did.
void FaultyNetwork::checkTheServersNotes(const Value& envelope, const Value& reply, std::size_t exchange) {
    const std::vector<std::string> repeats = m_server.controls().repeatedWork();
    for (; m_repeatsSeen < repeats.size(); ++m_repeatsSeen) {
        // The tally groups these by the request, the refusal and what the same request met before.
        const std::string& refusal = repeats[m_repeatsSeen];
        // What the client was told may have been garbled into the work's being undone.
        const auto done = m_lastDone.find(workOf(envelope));
        if (done != m_lastDone.end() && m_lastGarbledAt && *m_lastGarbledAt >= done->second) {
            ++m_repeatsAfterGarbling;
            continue;
        }
        if (isAskedAgainSinceGivenUp(exchange)) {
            ++m_lateArrivalsOfWorkDone;
            continue;
        }
        const std::size_t account = refusal.find(": ");
        const auto before = m_lastFaultNames.find(toJson(envelope));
        ADD_FAILURE() << fmt::format("The client asked again for work that was done (request {}, \"{}\", sent {} {}): ",
                                     typeOf(envelope), account == refusal.npos ? refusal : refusal.substr(account + 2),
                                     m_doing.empty() ? "between taps" : "at a tap",
                                     before == m_lastFaultNames.end()   ? "for the first time"
                                     : before->second == FAULT_NAMES[0] ? "after a sound reply"
                                                                        : "after " + before->second)
                      << envelope << " was refused with \"" << refusal << "\" "
                      << (m_doing.empty() ? "between taps" : m_doing) << " at " << loop().now().count() / 1000.0
                      << " s; the same request before met " << m_lastFaults[toJson(envelope)];
    }

    constexpr int GIFT_COMPLETED = 4;
    constexpr int GIFT_REMOVED = 5;
    const Value gift = reply["response"];
    const int status = gift["status"].toInt();
    // A request that arrives late is judged by where the finger was when it went out.
    const ExchangeSent& sent = m_exchanges[exchange];
    if (typeOf(envelope) == REQUEST_TYPE_GIFT_ACTION && (status == GIFT_COMPLETED || status == GIFT_REMOVED)) {
        EXPECT_TRUE(sent.giftUnderFinger == gift["giftId"].toInt())
            << "A gift went though the player did not touch its row: gift " << gift["giftId"] << " (status " << status
            << "), " << sent.doing << " at " << sent.sentAt.count() / 1000.0 << " s, when the burst began on "
            << (sent.giftUnderFinger ? fmt::format("the row of gift {}", *sent.giftUnderFinger) : "no gift's row");
    }
}

std::string FaultyNetwork::garbled(const std::string& body, const Value& envelope) {
    const Value reply = json(body);
    // A refusal garbled into a confirmation would rightly be believed.
    if (typeOf(envelope) == REQUEST_TYPE_PROCESS_GOOGLE_PLAY_RECEIPT && reply.has("error"))
        return body;
    std::vector<Slot> slots;
    collectSlots(reply, slots);
    for (int changes = 1 + m_dice.below(1 + slots.size() / 25); changes > 0; --changes) {
        const auto [container, key, index] = m_dice.pick(slots);
        const bool isRemoved = m_dice.chance(0.2);
        if (container.isList())
            isRemoved ? container.removeAt(index) : container.set(index, nonsense());
        else
            isRemoved ? container.remove(key) : container.set(key, nonsense());
    }
    m_hasGarbled = true;
    m_lastGarbledAt = loop().now();
    return toJson(reply);
}

Value FaultyNetwork::nonsense() {
    const Value choices[] = {
        nullptr,   nullptr, 0,    -1,    0.5,   1e18, -1e300,        2147483648.0,           "",
        "<b>x{0}", "1e999", true, false, 99999, "-7", Value::list(), Value::list({nullptr}), Value::record()};
    return m_dice.pick(choices);
}

} // namespace vq
