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
    loop().runTurn(command);
    advance(FLIGHT);
}

void StoreTest::open(std::string_view toolbarButton) {
    tap(stage(), toolbarButton);
    advance(FLIGHT);
}

void StoreTest::closeTop() {
    const Ref<DisplayObject> popup = &top();
    for (const Ref<DisplayObject>& child : popup.as<Sprite>()->children()) {
        if (child.as<SimpleButton>())
            tap(*child);
    }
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
    return *PopupManager::getItemAt(PopupManager::count() - 1);
}

std::vector<std::string> StoreTest::openPopups() {
    std::vector<std::string> names;
    for (int index = 0; index < PopupManager::count(); ++index)
        names.push_back(classNameOf(*PopupManager::getItemAt(index)));
    return names;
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
    ids.resize(count);
    for (int index = 0; index < count; ++index) {
        const int powerPlay = 100 + 50 * (index * 3 % 7);
        controls().givePosition(account, ids[index], 100 * (index + 1), powerPlay,
                                index % 3 == 2 ? standin::DOWN : standin::UP);
        controls().movePrice(ids[index], (index * 7 % 10) * 1.5 - 4);
    }
    return ids;
}

Ref<UserModel> StoreTest::makeRival() {
    const auto rival = make<UserModel>();
    rival->extId = "rival-device";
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
    return fmt::format(R"({}="{}")", name, isOn ? 1 : 0);
}

} // namespace vq
