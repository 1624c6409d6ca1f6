#pragma once

#include "core/protocol/Protocol.h"
#include "standin/content/World.h"
#include "standin/services/AnalyticsLog.h"
#include "support/HeadlessTest.h"
#include "support/StandinLink.h"

namespace vq {

enum class Layout { Device, Web };
enum class Login { Social, Anonymous };

/// The player whom a test finds on the server.
struct Player {
    Layout layout = Layout::Device;
    Login login = Login::Social;
    /// Every world is open from 6; bids are 100 to 1,000 and power play x1 to x5 there.
    int level = 6;
    double coins = 5000;
    /// "KEY=JSON" for keys of the environment, such as R"(AB_TEST_LEVEL_UP_BUTTON="0")".
    std::vector<std::string> settings{};
    /// Whether the environment switches the missions on. See also `Controls::offerMissions`.
    bool missions = false;
};

/// The real client code against the stand-in server and services. A test fails when it has read a lexicon key that
/// does not exist. The clock starts on a weekday with every market open, and there is no promotion and no daily bonus
/// until the test offers one.
///
///     logIn({.layout = Layout::Web, .level = 10});
///     controls().givePosition(accountId(), 1, 500);
///     controls().movePrice(1, +20);
///     server.failNext(REQUEST_TYPE_SELL_TA, 504);
///     ...
///     EXPECT_EQ(server.count(REQUEST_TYPE_SELL_TA), 1);
class StandinTest : public HeadlessTest {
protected:
    using Service = standin::AnalyticsLog::Service;

    // Some categories. The instruments of TECH have the ids 1 to 4; see also `standin::instrumentIdsOf`.
    static constexpr int TECH = 2;
    static constexpr int LONG_TERM_TECH = 6;
    static constexpr int UP_DOWN_CURRENCIES = 18;
    static constexpr int TECH_DERBY = 25;

    StandinTest();
    ~StandinTest() override;

    /// Makes the player's account and sets the environment on the server. The client is left alone.
    void prepare(const Player& player);
    /// Does what the start of the game does, without any screen: loads the environment and the lexicon, logs the
    /// prepared player in, loads the world and polls the figures. The request log is empty afterwards.
    void logIn();
    /// Both in one.
    void logIn(const Player& player);
    /// Begins a new client process, with the server as it is.
    void restartClient();

    standin::Controls controls() { return server.controls(); }
    /// These three are of the prepared player, as the server has them now.
    int accountId() const { return m_accountId; }
    standin::Account account() { return controls().account(m_accountId); }
    std::vector<standin::Position> positions() { return controls().positions(m_accountId); }

    /// Runs what is due now, such as replies, without letting time pass.
    void settle() { advance(0ms); }
    static standin::AnalyticsLog& analytics() { return standin::analyticsLog(); }

    void handleHttp(const Ref<HttpExchange>& exchange) override { server.handle(exchange); }

    StandinLink server;
    /// For a test that makes the client ask for texts that nobody could have written.
    bool mayLackTexts = false;

private:
    void await(const std::function<void(const Task& done, const ErrorCallback& failed)>& step);
    void loadClientFolder();
    void startBridges();
    void startSession();

    Login m_login = Login::Social;
    int m_accountId = 0;
};

} // namespace vq
