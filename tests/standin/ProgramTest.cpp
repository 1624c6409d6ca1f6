#include "runtime/net/HttpMessage.h"
#include "standin/SlowHeaders.h"
#include "standin/content/Levels.h"
#include "standin/content/World.h"
#include "standin/server/RequestType.h"
#include "standin/server/StandinServer.h"
#include "standin/server/rules/MarketHours.h"
#include "standin/server/rules/Time.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace vq::standin {
namespace {

using Json = nlohmann::json;

constexpr int PATIENCE_MS = 30'000;
constexpr const char* PUBLIC_URL = "http://play.example:9000";

/// The program `velquist-standin` on its own, as a player would start it, with its accounts on disk.
class StandinProgram : public testing::Test {
protected:
    ~StandinProgram() override { stop(); }

    /// Starts the program and waits until it listens. A port of 0 takes a free one.
    void start(int port, const QStringList& options = {}) {
        const QString path = QCoreApplication::applicationDirPath() + "/velquist-standin";
        m_program.start(path, QStringList{"--port", QString::number(port), "--data-dir", m_data.path()} + options);
        ASSERT_TRUE(m_program.waitForStarted()) << path.toStdString();
        std::string line;
        while (!line.ends_with('\n') && m_program.waitForReadyRead(PATIENCE_MS))
            line += m_program.readAllStandardOutput().toStdString();
        constexpr std::string_view SERVING = "Serving on http://127.0.0.1:";
        ASSERT_TRUE(line.starts_with(SERVING)) << line << m_program.readAllStandardError().toStdString();
        m_port = std::stoi(line.substr(SERVING.size()));
        m_client.emplace("127.0.0.1", m_port);
    }

    /// As a crash or a power cut would: no chance to close the database.
    void kill() {
        m_program.kill();
        m_program.waitForFinished(PATIENCE_MS);
    }

    void stop() {
        if (m_program.state() == QProcess::NotRunning)
            return;
        m_program.terminate();
        EXPECT_TRUE(m_program.waitForFinished(PATIENCE_MS));
        EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit);
    }

    Json environment() {
        const auto reply = m_client->Get(std::string(CLIENTS_PATH) + "/google_1_2_3/fbcanvas/env/env.js");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? Json::parse(reply->body.substr(reply->body.find('{'))) : Json();
    }

    /// The response of a request that must succeed.
    Json ask(int type, const Json& data = nullptr) {
        const Json envelope = {{"requestType", type}, {"contentType", 200}, {"requestData", data}};
        const std::string form = encodeForm({{"request", envelope.dump()}, {"sk", m_token}});
        const auto reply = m_client->Post(GATEWAY_PATH, form, "application/x-www-form-urlencoded");
        if (!reply) {
            ADD_FAILURE() << "no reply to request " << type;
            return nullptr;
        }
        const Json answer = Json::parse(reply->body);
        EXPECT_EQ(answer["responseCode"], 300) << "request " << type << ": " << answer;
        return answer["response"];
    }

    Json logIn() {
        const Json reply = ask(LOGIN, {{"extAppId", 3}, {"extId", "a phone"}});
        m_token = reply.value("authToken", "");
        return reply;
    }

    int port() const { return m_port; }

private:
    QTemporaryDir m_data;
    QProcess m_program;
    int m_port = 0;
    std::optional<httplib::Client> m_client;
    std::string m_token;
};

/// Instruments that a newcomer may buy now, on markets that stay open for at least a few minutes more.
std::vector<int> openToNewcomers() {
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    std::vector<int> ids;
    for (const Instrument& instrument : instruments()) {
        const Category* category = findCategory(instrument.categoryId);
        const MarketState state = MarketHours().stateOf(*findMarket(instrument.marketId), now);
        if (category && category->level == 1 && state.isOpen && state.secondsToChange * SECOND > 5 * MINUTE)
            ids.push_back(instrument.id);
    }
    return ids;
}

TEST_F(StandinProgram, AKilledProgramKeepsAllThatItConfirmed) {
    start(0, {"--public-url", PUBLIC_URL, "--web", "--set", "LOCALE=\"en_GB\""});
    const Json served = environment();
    EXPECT_EQ(served["MAIN_SERVER_URL"], std::string(PUBLIC_URL) + GATEWAY_PATH);
    EXPECT_EQ(served["ASSET_SERVER_URL"], std::string(PUBLIC_URL) + IMAGES_PATH);
    EXPECT_FALSE(served.contains("MOBILE"));
    EXPECT_EQ(served["LOCALE"], "en_GB");

    EXPECT_EQ(logIn()["isNewPlayer"], 1);
    const std::vector<int> open = openToNewcomers();
    ASSERT_GE(open.size(), 2u);
    const int64_t bid = levelNumber(1).maxBid;
    for (const int id : {open[0], open[1]})
        ask(BUY, {{"toId", id}, {"investment", bid}, {"buyTypeCode", 1}, {"leverage", 100}});
    ask(SELL, {{"toId", open[0]}});
    const Json figures = ask(FIGURES);
    kill();

    // The same port again, named this time, and the device's layout.
    start(port());
    EXPECT_EQ(environment()["MOBILE"], true);
    EXPECT_EQ(logIn()["isNewPlayer"], 0);
    const Json after = ask(FIGURES);
    EXPECT_EQ(after["coins"], figures["coins"]);
    EXPECT_EQ(after["currentXp"], figures["currentXp"]);
    const Json positions = ask(POSITIONS);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(std::tuple(positions[0]["toId"], positions[0]["investment"]), std::tuple(open[1], bid));
}

TEST_F(StandinProgram, ABadCommandLineIsRefused) {
    for (const QStringList& options : {QStringList{"--port", "70000"}, QStringList{"--public-url", "ftp:x"},
                                       QStringList{"--set", "=1"}, QStringList{"--colour"}}) {
        QProcess program;
        program.start(QCoreApplication::applicationDirPath() + "/velquist-standin", options);
        ASSERT_TRUE(program.waitForFinished(PATIENCE_MS));
        EXPECT_NE(program.exitCode(), 0) << options.join(' ').toStdString();
        EXPECT_THAT(program.readAllStandardOutput().toStdString(), testing::Not(testing::HasSubstr("Serving")));
    }
}

TEST_F(StandinProgram, ASlowHeaderFloodDoesNotStopARealRequest) {
    start(0);
    SlowHeaderFlood flood(port(), 200);
    httplib::Client client("127.0.0.1", port());
    client.set_read_timeout(SlowHeaderFlood::LIFETIME / 2);
    const auto reply = client.Get(std::string(CLIENTS_PATH) + "/google_1_2_3/fbcanvas/env/env.js");
    ASSERT_TRUE(reply) << "no answer while the flood lasted";
    EXPECT_EQ(reply->status, 200);
    EXPECT_TRUE(flood.awaitAllClosed(std::chrono::seconds(PATIENCE_MS / 1000)));
}

} // namespace
} // namespace vq::standin
