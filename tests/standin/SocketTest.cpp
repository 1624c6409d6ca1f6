#include "core/config/Config.h"
#include "core/config/EnvParamsLoader.h"
#include "data/actions/SessionRequests.h"
#include "data/actions/SrvActionGetUniverse.h"
#include "data/actions/TradingRequests.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/UserModel.h"
#include "runtime/base/Globals.h"
#include "runtime/base/Resources.h"
#include "runtime/host/RealTimeLoop.h"
#include "runtime/net/Http.h"
#include "standin/SlowHeaders.h"
#include "standin/server/HttpListener.h"
#include "standin/server/StandinServer.h"

#include <QTcpSocket>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace vq {
namespace {

constexpr Milliseconds PATIENCE = 30s;

/// The real client code, the real clock, a real socket and a database on disk.
class RealSocket : public testing::Test {
protected:
    RealSocket() { startServer(); }
    ~RealSocket() override {
        realTime.reset();
        resetGlobals();
    }

    void startServer() {
        listener.reset();
        server.reset();
        server.emplace(standin::ServerOptions{.dataDirectory = directory.filePath("data").toStdString()});
        listener.emplace(*server);
        controls().setMarketOpen(1, true);
        controls().withholdDailyBonus();
    }

    standin::Controls controls() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return server->controls(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }

    /// Sends a request and waits for its success.
    template <class Request, class... Arguments>
    void perform(Arguments... arguments) {
        const auto outcome = std::make_shared<std::string>();
        realTime->runTurn([&] {
            make<Request>(arguments..., Callback(detached([outcome](const Value&) { *outcome = "success"; })),
                          ErrorCallback(detached([outcome](const Error& error) { *outcome = error.message(); })));
        });
        realTime->runUntil([&] { return !outcome->empty(); }, PATIENCE);
        EXPECT_EQ(*outcome, "success");
    }

    void logIn() {
        Config::Instance().deleteValue(Config::KEY_MAIN_URL);
        const auto gateway = [] { return Config::Instance().getValueFor(Config::KEY_MAIN_URL).toText(); };
        Ref<EnvParamsLoader> loader;
        realTime->runTurn(
            [&] { loader = make<EnvParamsLoader>(listener->url() + "/clients/google_1_2_3/", Task{}, Task{}); });
        ASSERT_TRUE(realTime->runUntil([&] { return !gateway().empty(); }, PATIENCE));
        SrvBaseAction::setGatewayURL(gateway());
        UserModel::setCurrent(make<UserModel>());
        perform<SrvActionLogin>("a device+id", true, 3, 3);
        perform<SrvActionGetUniverse>();
    }

    /// Opens the first board and waits for a poll that shows this value on one of its panels.
    bool boardShows(int panel, double value) {
        GameBoardModel& board = GameBoardModel::instance();
        realTime->runTurn([&] {
            board.setActiveCategotyId(2);
            board.forceUpdateVolyntileData();
        });
        const auto shown = [&] { return board.activeTradigObjects().at(panel)->volytileData()->value; };
        return realTime->runUntil([&] { return shown() == value; }, PATIENCE);
    }

    void buy(int id, double bid) { perform<SrvActionBuy>(id, bid, SrvActionBuy::BUY_DIRECTOPN_UP, 200); }

    QTemporaryDir directory;
    std::optional<standin::StandinServer> server;
    std::optional<standin::HttpListener> listener;
    std::unique_ptr<RealTimeLoop> realTime = std::make_unique<RealTimeLoop>();
};

TEST_F(RealSocket, CoinsAndPositionsOutliveTheServer) {
    logIn();
    controls().setPrice(1, 100);
    controls().setPrice(2, 64);
    buy(1, 500);
    buy(2, 300);
    controls().setPrice(1, 110);
    EXPECT_TRUE(boardShows(0, 600));
    perform<SrvActionSell>(1);
    perform<SrvActionGetVolitileUserDetails>();
    const Value before = Model::shared().data();
    EXPECT_EQ(before["coins"], 4800);

    realTime->runTurn([] { GameBoardModel::instance().destroy(); });
    startServer();
    controls().setPrice(2, 64);
    logIn();
    EXPECT_EQ(Model::shared().data(), before);
    EXPECT_EQ(Model::shared().portfolioAssetsCounter(), 1);
    EXPECT_TRUE(boardShows(1, 300));
}

TEST_F(RealSocket, ABuyDoesNotWaitForPictures) {
    constexpr std::size_t PICTURES = 30;
    logIn();

    // Each of these holds a worker of the server for as long as its request stays unfinished.
    std::vector<QTcpSocket> stalled(PICTURES);
    for (QTcpSocket& socket : stalled) {
        socket.connectToHost("127.0.0.1", static_cast<quint16>(listener->port()));
        ASSERT_TRUE(socket.waitForConnected());
        socket.write("GET /static/images/apple.png HTTP/1.1\r\n");
        socket.flush();
    }
    const auto arrived = std::make_shared<std::size_t>(0);
    realTime->runTurn([&] {
        const std::vector<std::string> paths = resourcePaths("standin/content/images/");
        for (std::size_t i = paths.size() - PICTURES; i < paths.size(); ++i) {
            const std::string name = paths[i].substr(paths[i].rfind('/') + 1);
            httpGet(Config::assetUrl(name.substr(0, name.size() - 3) + "png"),
                    detached([arrived](const std::string&) { ++*arrived; }), {});
        }
    });

    buy(1, 100);
    for (QTcpSocket& socket : stalled) {
        EXPECT_EQ(socket.bytesAvailable(), 0) << "the server had to give up on a picture before it took the buy";
        socket.abort();
    }
    EXPECT_TRUE(realTime->runUntil([&] { return *arrived == PICTURES; }, PATIENCE));
}

TEST_F(RealSocket, ASlowHeaderFloodDoesNotKeepABuyWaiting) {
    constexpr int SLOW = 200;
    logIn();
    SlowHeaderFlood flood(listener->port(), SLOW);
    const auto outcome = std::make_shared<std::string>();
    realTime->runTurn([&] {
        make<SrvActionBuy>(1, 100, SrvActionBuy::BUY_DIRECTOPN_UP, 200,
                           Callback(detached([outcome](const Value&) { *outcome = "success"; })),
                           ErrorCallback(detached([outcome](const Error& error) { *outcome = error.message(); })));
    });
    EXPECT_TRUE(realTime->runUntil([&] { return !outcome->empty(); }, SlowHeaderFlood::LIFETIME / 2));
    EXPECT_EQ(*outcome, "success");
    EXPECT_TRUE(flood.awaitAllClosed(30s));
}

TEST_F(RealSocket, APortInUseIsRefused) {
    EXPECT_THROW(standin::HttpListener(*server, listener->port()), std::runtime_error);
}

} // namespace
} // namespace vq
