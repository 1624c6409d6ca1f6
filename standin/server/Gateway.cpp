/*
 * Turns the form of a POST into the JSON text of a reply. The text is parsed first; then one
 * Exchange answers the envelope under the game's mutex, calling itself again for the members of a
 * batch. Single requests go to the handler registered for their type, with the caller's account
 * loaded before and saved after. A refusal becomes an error reply at the envelope it struck, save
 * for a lost session.
 */
#include "standin/server/Gateway.h"

#include "standin/server/Call.h"

namespace vq::standin {
namespace {

constexpr int RESPONSE_SUCCESS = 300;
constexpr int RESPONSE_ERROR = 301;
// The outermost envelope has depth 0, so batches may stand at depths 0 to 3, and the members of
// one at depth 3 must be single requests.
constexpr int DEEPEST_BATCH = 4;
/// Counted over all the batches of an exchange, since a short envelope can ask for a long reply.
constexpr size_t MOST_MEMBERS = 100;

// A batch that was carried out counts as a success even when members failed; each member's reply
// has its own code.
Json success(Json response) {
    return {{"responseCode", RESPONSE_SUCCESS}, {"response", std::move(response)}};
}

Json failure(const Refusal& refusal) {
    return {{"responseCode", RESPONSE_ERROR}, {"error", {{"code", refusal.code()}, {"message", refusal.what()}}}};
}

/// One POST: its envelope and, when that is a batch, the envelopes inside it.
class Exchange {
public:
    Exchange(Game& game, std::string token, int64_t now) : m_game(game), m_token(std::move(token)), m_now(now) {}

    /// A lost session is thrown on, since the client only notices it on the outermost reply.
    Json answer(const Json& envelope, int depth) {
        try {
            Transaction transaction(m_game.database);
            Json reply = success(respond(envelope, depth));
            transaction.commit();
            return reply;
        } catch (const Refusal& refusal) {
            // The throw ends the enclosing batches too, so members already answered are not
            // committed and the client gets one error in place of a list. Other refusals are
            // caught at their own member, and the next member is still answered.
            if (refusal.code() == SESSION_LOST && depth > 0)
                throw;
            return failure(refusal);
        } catch (const std::exception& error) {
            return failure(Refusal(PROCESSING_FAILED, error.what()));
        }
    }

private:
    Json respond(const Json& envelope, int depth) {
        const Arguments fields(envelope);
        if (!fields.has("requestType") || !fields.raw("requestType").is_number_integer())
            throw Refusal(MALFORMED_REQUEST, "The envelope has no request type.");
        const int type = fields.integer("requestType");
        throwArrangedRefusal(type);
        const Json& data = fields.raw("requestData");
        return type == BATCH ? respondToBatch(data, depth) : respondToSingle(type, data);
    }

    void throwArrangedRefusal(int type) {
        // Refusals of one type come out in the order they were arranged, each used once. They live
        // in memory, not in the database, so undoing the transaction does not bring them back.
        const auto arranged = m_game.arranged.refusals.lower_bound(type);
        if (arranged != m_game.arranged.refusals.end() && arranged->first == type)
            throw Refusal(m_game.arranged.refusals.extract(arranged).mapped());
    }

    Json respondToBatch(const Json& members, int depth) {
        if (!members.is_array() || members.size() > m_membersLeft || depth >= DEEPEST_BATCH)
            throw Refusal(MALFORMED_REQUEST, "A batch must be a short list of envelopes.");
        // Taken off before the members are answered, so that inner batches draw on what is left.
        // If a batch of 60 holds a batch of 41, only 40 remain and the inner one is refused.
        m_membersLeft -= members.size();
        Json replies = Json::array();
        for (const Json& member : members)
            replies.push_back(answer(member, depth + 1));
        return replies;
    }

    Json respondToSingle(int type, const Json& data) {
        const auto handler = m_game.handlers.find(type);
        if (handler == m_game.handlers.end())
            throw Refusal(UNKNOWN_REQUEST_TYPE, "Unknown request type " + std::to_string(type) + ".");
        if (!data.is_null() && !data.is_object())
            throw Refusal(MALFORMED_REQUEST, "The request data must be a record.");

        // A login has no session yet, so its handler starts from a blank account and must put the
        // real one into the call, since that is what gets saved below.
        const bool isLogin = type == LOGIN || type == TEST_LOGIN;
        Call call{m_game, m_now, Arguments(data), m_token, isLogin ? Account() : caller()};
        Json response = handler->second(call);
        call.account.seenAt = m_now;
        // Stored before the next member of a batch loads its caller, which therefore sees these
        // changes.
        m_game.accounts.save(call.account);
        return response;
    }

    Account caller() const {
        const Session* session = m_game.sessions.find(m_token);
        // A session whose account has been removed counts as lost too.
        const auto account = session ? m_game.accounts.find(session->accountId, m_now) : std::nullopt;
        if (!account)
            throw Refusal(SESSION_LOST, "Your session has ended.");
        return *account;
    }

    Game& m_game;
    std::string m_token;
    int64_t m_now;
    size_t m_membersLeft = MOST_MEMBERS;
};

Json replyTo(Game& game, const HttpRequest& request, int64_t now) {
    const std::string text = request.field("request").value_or("");
    if (text.empty())
        return failure(Refusal(MALFORMED_REQUEST, "The form has no request."));
    const Json envelope = Json::parse(text, nullptr, false);
    if (envelope.is_discarded())
        return failure(Refusal(INVALID_JSON, "The request is not JSON."));
    const std::lock_guard lock(game.mutex);
    return Exchange(game, request.field("sk").value_or(""), now).answer(envelope, 0);
}

} // namespace

std::string answerGateway(Game& game, const HttpRequest& request, int64_t now) {
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    return replyTo(game, request, now).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vq::standin
