/*
 * Sets up the world that the data tests run against and reads back what they cause. The
 * constructor puts a current player in place, scriptWorld() lays out a canned reply per request
 * type, and loadWorld() then sends the universe request and returns its result. The replies refer
 * to one another by id, so a changed level, category or trade object id has to be followed through
 * the others. The remaining helpers turn the server's log, a dispatcher's events or a list of rows
 * into something short to compare.
 */
#include "data/DataTest.h"

#include "data/actions/SrvActionGetUniverse.h"
#include "data/model/UserModel.h"

#include <fmt/format.h>

namespace vq {

namespace {

Value tradeObjects() {
    const Value list = Value::list();
    for (int id = 1; id <= 9; ++id) {
        const bool isOpen = id <= 4;
        list.push(Value::record({{"entityType", 5},
                                 {"id", id},
                                 {"isActive", id == 9 ? 0 : 1},
                                 {"categoryId", isOpen ? 10 : 12},
                                 {"exchangeId", isOpen ? 1 : 2},
                                 {"exchStatus", isOpen ? 1 : 0},
                                 {"nextStatusChangeLeftTime", isOpen ? 300 : 500}}));
    }
    return list;
}

// The race has id 70 and covers objects 2 and 1 in that order. The loop adds ids 71 to 74, so
// object 3 gets game 73 with the single entry [3].
Value sideGames() {
    const Value list =
        json(R"([{"entityType":50,"id":70,"type":2,"isActive":1,"categoryId":30,"tradingObjects":[2,1]}])");
    for (int id = 1; id <= 4; ++id) {
        list.push(Value::record({{"entityType", 50},
                                 {"id", 70 + id},
                                 {"type", 1},
                                 {"isActive", 1},
                                 {"categoryId", 50},
                                 {"tradingObjects", Value::list({id})}}));
    }
    return list;
}

// Works by recursion: a plain envelope gives its type as text, and a batch gives the shapes of its
// members in brackets. An empty batch gives "[]".
std::string shapeOf(const Value& envelope) {
    if (envelope["requestType"] != REQUEST_TYPE_MULTIPART)
        return envelope["requestType"].toText();
    std::vector<std::string> members;
    for (const Value& member : envelope["requestData"].items())
        members.push_back(shapeOf(member));
    return fmt::format("[{}]", fmt::join(members, ","));
}

} // namespace

DataTest::DataTest() {
    const auto player = make<UserModel>();
    player->intId = "21";
    player->extId = "555";
    UserModel::setCurrent(player);
}

void DataTest::scriptWorld() {
    server.replyJson(220, R"({"id":21,"levelId":102,"currentXp":40,"coins":1500,"totalValue":500})");
    server.replyJson(161, R"([{"entityType":4,"id":101,"number":1},{"entityType":4,"id":102,"number":2},
                              {"entityType":4,"id":103,"number":3}])");
    // World 5 names level 999, which the level list above does not contain.
    server.replyJson(141, R"([{"id":1,"levelId":101},{"id":3,"levelId":103},{"id":5,"levelId":999}])");
    server.replyJson(201, R"([{"id":1,"name":"US"}])");
    server.replyJson(151, R"([{"id":10,"worldId":1,"levelId":101,"geolocationId":1,"isActive":1},
                              {"id":11,"worldId":1,"levelId":101,"geolocationId":1,"isActive":0},
                              {"id":12,"worldId":1,"levelId":103,"geolocationId":1,"isActive":1},
                              {"id":30,"worldId":3,"levelId":103,"geolocationId":1,"isActive":1},
                              {"id":50,"worldId":5,"levelId":101,"geolocationId":1,"isActive":1,"name":"Quick"}])");
    server.replyJson(191, R"([{"entityType":6,"id":1}])");
    server.replyJson(110, R"({"id":21,"extId":"555","firstname":"Ada"})");
    server.reply(194, tradeObjects());
    server.replyJson(222, R"([{"toId":1,"gameType":1},{"toId":2,"gameType":3}])");
    server.replyJson(316, R"({"logoutTotalAssets":900,"logoutTimestamp":5,"other":1})");
    server.replyJson(291, R"([{"eventData":{"entityType":47,"order":2}},
                              {"eventData":{"entityType":47,"order":3,"rewards":[]}}])");
    server.replyJson(373, R"([{"entityType":45,"packageId":1,"typeId":1,"amount":250}])");
    server.reply(400, sideGames());
    server.replyJson(290, R"({"1":{"id":1,"status":1,"nextStatus":600,"weekendMode":true}})");
    server.replyJson(225, "[]");
}

// The replies are scripted before the request is made, because the load asks for them as it goes.
// A load that failed leaves no result, and at(0) then throws instead of letting the test go on
// without a world.
Value DataTest::loadWorld() {
    Outcomes load;
    scriptWorld();
    make<SrvActionGetUniverse>(load.success(), load.error());
    settle();
    return load.results.at(0);
}

// Clears the log after reading it, so lastPost() has nothing to return until another exchange is
// made.
std::string DataTest::takePosts() {
    std::vector<std::string> shapes;
    for (const Value& envelope : server.envelopes())
        shapes.push_back(shapeOf(envelope));
    server.clearLog();
    return fmt::to_string(fmt::join(shapes, " "));
}

// The listener and the caller share the count, so an event that comes after the caller has dropped
// it still has somewhere to count.
std::shared_ptr<int> DataTest::countEvents(EventDispatcher& dispatcher, const char* type) {
    const auto count = std::make_shared<int>(0);
    dispatcher.addEventListener(type, detached([count] { ++*count; }));
    return count;
}

Value DataTest::column(const Value& rows, const char* key) {
    const Value values = Value::list();
    for (const Value& row : rows.items())
        values.push(row[key]);
    return values;
}

} // namespace vq
