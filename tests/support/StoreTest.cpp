/*
 * Moves through the game's popups by taps, and arranges server data that strains or fills the
 * screens. The actions let simulated time pass after the tap, so popups have settled when they
 * return. Data comes from two sources: `controls()` changes the server's real state, while
 * `server.rewrite` alters only the replies, for figures or numbers of rows that the server itself
 * does not hold.
 */
#include "support/StoreTest.h"

#include "data/model/UserModel.h"
#include "runtime/base/ClassName.h"
#include "runtime/base/Loop.h"
#include "runtime/display/SimpleButton.h"
#include "standin/content/World.h"

#include <fmt/format.h>

namespace vq {

namespace {

constexpr Milliseconds FLIGHT = 1200ms;
constexpr int LONG_TERM_CATEGORIES[] = {6, 11, 17};

} // namespace

void StoreTest::run(const std::function<void()>& command) {
    // Runs the command inside a turn of the loop, as code called by the game would be, rather than
    // directly from the test.
    loop().runTurn(command);
    advance(FLIGHT);
}

void StoreTest::open(std::string_view toolbarButton) {
    tap(stage(), toolbarButton);
    advance(FLIGHT);
}

void StoreTest::closeTop() {
    // The reference keeps the popup alive once it is closed, so that its stage can still be asked
    // for below.
    const Ref<DisplayObject> popup = &top();
    // Only direct children are looked at, so buttons nested deeper in the popup are not tapped.
    for (const Ref<DisplayObject>& child : popup.as<Sprite>()->children()) {
        if (child.as<SimpleButton>())
            tap(*child);
    }
    // Waits for the popup to leave the stage, at most one flight, and then another flight for
    // whatever opens in its place.
    advanceUntil([&] { return !popup->stage(); }, FLIGHT);
    advance(FLIGHT);
}

void StoreTest::answerSheet(std::string_view choice) {
    tap(stage().overlay(), choice);
    advance(FLIGHT);
}

DisplayObject& StoreTest::top() {
    if (PopupManager::count() == 0)
        throw Error("No popup is open");
    // The manager's last item is the top one, so `openPopups` lists names from the bottom up.
    return *PopupManager::getItemAt(PopupManager::count() - 1);
}

std::vector<std::string> StoreTest::openPopups() {
    std::vector<std::string> names;
    for (int index = 0; index < PopupManager::count(); ++index)
        names.push_back(classNameOf(*PopupManager::getItemAt(index)));
    return names;
}

void StoreTest::prepareHugeFigures(Player player) {
    player.coins = 1e12;
    player.settings.push_back(abTest("AB_TEST_LAST_SESSION_POPUP", true));
    // Comes after the changes to `player`, which it hands to the server, and before the positions,
    // which need the account it finds.
    prepare(player);
    controls().givePosition(accountId(), 1, 1'000'000'000'000);
    controls().givePosition(accountId(), 2, 100, 300, standin::DOWN);
    controls().givePosition(accountId(), 3, 100);
    controls().offerLastSession(1);
    // The stand-in keeps whole coins in 64 bits, so the 300-digit change comes as another server might send it.
    server.rewrite(REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST, [](const Value& rows) {
        // The rows are changed in place: a `Value` shares its record, so setting a field through a
        // const reference alters the list that is returned.
        for (const Value& row : rows.items()) {
            if (row["toId"].toInt() == 3)
                row.set("change", 1e300);
        }
        return rows;
    });
    for (const int type : {REQUEST_TYPE_GET_LEADERBOARD_FRIENDS, REQUEST_TYPE_GET_LEADERBOARD_POPUP_DATA,
                           REQUEST_TYPE_GET_LEADERBOARD_POPUP_WEEKLY_DATA}) {
        server.rewrite(type, [](const Value& rows) {
            // Losses grow with the place: the first shows -1e12 and the third -3e12.
            for (const Value& row : rows.items())
                row.set("totalAssets", -1e12 * row["place"].toNumber());
            return rows;
        });
    }
    server.rewrite(REQUEST_TYPE_GET_BUY_COINS_DATA, [](const Value& packs) {
        for (const Value& pack : packs.items()) {
            pack.set("coins", pack["coins"].toNumber() * 1e9);
            pack.set("bonusPercent", 1e300);
        }
        return packs;
    });
}

std::vector<int> StoreTest::givePositions(int count) {
    return givePositions(accountId(), count);
}

std::vector<int> StoreTest::givePositions(int account, int count) {
    std::vector<int> ids;
    for (const int category : LONG_TERM_CATEGORIES) {
        for (const int id : standin::instrumentIdsOf(category))
            ids.push_back(id);
    }
    // `count` must not exceed the instruments of the three categories together, or the list is
    // filled up with id 0.
    ids.resize(count);
    for (int index = 0; index < count; ++index) {
        // Steps through seven values from 100 to 400: the first positions get 100, 250, 400, 200,
        // 350, 150 and 300, and then the row repeats.
        const int powerPlay = 100 + 50 * (index * 3 % 7);
        // Amounts rise by 100 with each position, and every third one, starting with index 2, bets
        // on a fall.
        controls().givePosition(account, ids[index], 100 * (index + 1), powerPlay,
                                index % 3 == 2 ? standin::DOWN : standin::UP);
        // Gives a mix of losses and gains between -4 and 9.5: the first moves are -4, 6.5, 2 and
        // -2.5.
        controls().movePrice(ids[index], (index * 7 % 10) * 1.5 - 4);
    }
    return ids;
}

void StoreTest::multiplyPositions(int copies) {
    // Must exceed every original id, or copies would collide. Copy 0 keeps its ids, and in copy 2
    // the id 3 becomes 2,000,003.
    constexpr int IDS_APART = 1'000'000;
    const auto multiplied = [copies](const Value& rows) {
        const Value copied = Value::list();
        for (int copy = 0; copy < copies; ++copy) {
            for (const Value& row : rows.items()) {
                // Cloned because rows are shared: without it, each shift would change the original
                // row and all copies made from it.
                const Value each = row.clone();
                for (const char* key : {"id", "toId", "tradingObjectId"}) {
                    if (each.has(key))
                        each.set(key, each[key].toNumber() + copy * IDS_APART);
                }
                copied.push(each);
            }
        }
        return copied;
    };
    // All three lists get the same shift, so that a copied position still finds its copied trading
    // object.
    for (const int type : {REQUEST_TYPE_STATIC_PORTFOLIO_LIST, REQUEST_TYPE_VOLITILE_PORTFOLIO_LIST,
                           REQUEST_TYPE_GET_PORTFOLIO_VOLITILE_TRADING_OBJECTS})
        server.rewrite(type, multiplied);
}

Ref<UserModel> StoreTest::makeRival() {
    const auto rival = make<UserModel>();
    rival->extId = "rival-device";
    // Uses the `extId` set above. Coins and positions exist on the server, while name, level and
    // xp are set in this client model only.
    const int account = controls().accountIdFor(standin::DEVICE_ACCOUNT, rival->extId);
    controls().setCoins(account, 72'500);
    givePositions(account, 3);
    rival->intId = std::to_string(account);
    rival->firstName = "Odile";
    rival->lastName = "Marchetti";
    rival->level = 23;
    rival->xp = 48'210;
    return rival;
}

std::string StoreTest::abTest(std::string_view name, bool isOn) {
    // The value is a quoted JSON string: `abTest("AB_TEST_LAST_SESSION_POPUP", true)` gives
    // AB_TEST_LAST_SESSION_POPUP="1".
    return fmt::format(R"({}="{}")", name, isOn ? 1 : 0);
}

} // namespace vq
