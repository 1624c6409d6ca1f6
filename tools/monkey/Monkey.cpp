#include "tools/monkey/Monkey.h"

#include "app/Velquist.h"
#include "core/config/Config.h"
#include "core/text/CurrencyFormater.h"
#include "data/model/ABTestModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "missions/popups/MissionCompletedPopup.h"
#include "runtime/audio/Mixer.h"
#include "runtime/base/ClassName.h"
#include "runtime/base/Loop.h"
#include "runtime/device/BillingNotice.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "social/gifts/GiftRenderer.h"
#include "standin/services/LocalSocial.h"
#include "ui/popups/PopupManager.h"

namespace vq {

namespace {

constexpr auto PLAYING_TIME = 10min;
constexpr Size SCREENS[] = {{1024, 768}, {800, 480}, {1280, 720}, {1920, 1080}, {900, 800}};
constexpr int LEVELS[] = {1, 1, 2, 3, 4, 6, 6, 9, 14, 30, 80};
constexpr double BALANCES[] = {0, 150, 5000, 5000, 60'000, 3e9};
constexpr double FAULT_RATES[] = {0.002, 0.01, 0.03, 0.06};
constexpr const char* PROMOTIONS[] = {"like",      "invite_friends",  "send_gifts",
                                      "buy_coins", "buy_coins_promo", "leads_popup"};
constexpr const char* TYPED[] = {"7", "123456789", "a", "<b>", "é€", "+44"};
constexpr Key KEYS[] = {Key::Backspace, Key::Enter, Key::Left, Key::Delete, Key::Tab};
constexpr const char* SCREEN_WORDS[] = {"Section", "Popup", "Alert", "View", "Screen"};
constexpr double LONGEST_STAY_SECONDS = 120;
constexpr int TAPS_TO_RECOVER = 150;
constexpr double BURST_CHANCE = 0.08;
constexpr double SHORTEST_BURST_GAP_SECONDS = 0.03;
constexpr double LONGEST_BURST_GAP_SECONDS = 0.2;
/// The sound of a gain, heard once for each result that the player sees.
constexpr const char* CELEBRATION = "Sound_SellGain";
/// How long a sale waits for its celebration: a late reply, and the stars of a loss at the update after the next.
constexpr Milliseconds CELEBRATION_WINDOW = 60s;

bool invitesTouch(DisplayObject& view) {
    const auto* interactive = dynamic_cast<InteractiveObject*>(&view);
    const auto* field = dynamic_cast<TextField*>(&view);
    return interactive && (interactive->handCursor() || view.hasEventListener(PointerEvent::CLICK) ||
                           view.hasEventListener(PointerEvent::MOUSE_DOWN) || dynamic_cast<SimpleButton*>(&view) ||
                           (field && (field->isInput() || !field->linkBounds().isEmpty())));
}

/// The same for the same button of two panels or two rows.
std::string kindOf(const DisplayObject& view) {
    std::string kind;
    for (const DisplayObject* node = &view; node; node = node->parent())
        kind += typeid(*node).name() + node->name() + '/';
    return kind;
}

/// The view and a few of its parents, by class and name.
std::string describe(const DisplayObject& view) {
    constexpr int DEPTH = 4;
    std::string words;
    int depth = 0;
    for (const DisplayObject* node = &view; node && depth < DEPTH; node = node->parent(), ++depth)
        words += (depth == 0 ? "" : " in ") + classNameOf(*node) + (node->name().empty() ? "" : " " + node->name());
    return words;
}

bool isLobbyFrame(const std::string& kind) {
    return kind.find("Toolbar") != kind.npos || kind.find("OptionsBar") != kind.npos;
}

/// What is alive while nobody is logged in.
struct Census {
    std::size_t objects = Object::liveCount();
    int timers = loop().pendingCount();
    int tweens = tweenCount();
};

} // namespace

Monkey::Monkey(int seed) : m_seed(seed), m_dice(seed), m_network(server, ~static_cast<std::uint64_t>(seed)) {}

void Monkey::TestBody() {
    arrange();
    launch();
    playAtRandom(PLAYING_TIME);
    m_network.setFaultRate(0);
    m_staysUntil = 0ms;
    checkRecovery();
    checkPurchases();
    if (!HasFailure()) {
        checkToolbar();
        checkNothingPilesUp();
    }
    for (const int type : m_network.coinRequests())
        reach(fmt::format("(request {})", type));
    // Garbled replies name texts that do not exist.
    mayLackTexts = m_network.hasGarbled();
}

void Monkey::arrange() {
    loop().seed(m_seed);
    loop().setWallClock(HeadlessHost::WALL_CLOCK_AT_START + Milliseconds(m_dice.below(7 * 24) * 1h).count());
    setScreenSize(m_dice.pick(SCREENS));
    const int level = m_dice.pick(LEVELS);
    Player player{.layout = m_seed % 2 == 0 ? Layout::Device : Layout::Web,
                  .login = m_dice.chance(0.7) ? Login::Social : Login::Anonymous,
                  .level = level,
                  .coins = level == 1 ? 5000 : m_dice.pick(BALANCES)};
    player.missions = m_dice.chance(0.75);
    for (const auto& test : ABTestModel::testsDict())
        player.settings.push_back(fmt::format(R"({}="{}")", test.name, m_dice.below(2)));
    prepare(player);
    arrangeOffers();

    if (player.login == Login::Social)
        standin::LocalSocial::storeLogin();
    if (m_dice.chance(0.8))
        LocalStore("lastConnectType").set("appType", static_cast<int>(account().kind));
    deviceServices().billing->addEventListener(BillingNotice::PURCHASE_SUCCEEDED,
                                               detached([this](const BillingNotice& notice) { notePurchase(notice); }));
    m_network.setFaultRate(m_dice.pick(FAULT_RATES));
}

void Monkey::arrangeOffers() {
    if (account().level == 1)
        return;
    std::vector<std::string> promotions;
    for (const char* name : PROMOTIONS) {
        if (m_dice.chance(0.25))
            promotions.emplace_back(name);
    }
    controls().offerPromotions(promotions);
    if (m_dice.chance(0.2))
        controls().offerDailyBonus(m_dice.below(5));
    if (m_dice.chance(0.2))
        controls().offerLastSession(m_dice.below(5000));
    for (int instrument = m_dice.chance(0.4) ? m_dice.below(10) : 0; instrument > 0; --instrument)
        controls().givePosition(accountId(), instrument, 100 * (1 + m_dice.below(9)), 100 * (1 + m_dice.below(5)));
}

void Monkey::playAtRandom(Milliseconds duration) {
    const Milliseconds end = loop().now() + duration;
    while (loop().now() < end && !HasFailure()) {
        act();
        checkCelebrations();
        pause();
        checkCelebrations();
        noteScreens();
        if (m_dice.chance(0.01))
            host().paint();
    }
}

void Monkey::act() {
    const double roll = m_dice.fraction();
    if (roll < 0.004) {
        goToBackground();
        advance(Seconds(m_dice.between(0, 3)));
        returnToForeground();
    } else if (roll < 0.012) {
        controls().movePrice(1 + m_dice.below(8), m_dice.between(-30, 40));
    } else if (roll < 0.04) {
        type(m_dice.pick(TYPED));
        pressKey(m_dice.pick(KEYS));
    } else if (roll < 0.08) {
        hover(anywhere());
    } else if (roll > 0.9 && isInLobby() && TutorialModel::instance().state() == TutorialModel::STATE_INACTIVE) {
        // As a link of the ticker does. Taps alone seldom find the worlds that open late.
        const std::vector<Value> categories = Universe::shared().data()["categories"].items();
        openBoard(categories.empty() ? TECH : m_dice.pick(categories)["id"].toInt());
        m_staysUntil = loop().now() + Seconds(m_dice.between(0, LONGEST_STAY_SECONDS));
    } else if (roll < 0.14 || !touchSomething()) {
        touch(anywhere());
    }
}

void Monkey::pause() {
    const double roll = m_dice.fraction();
    const double longest = roll < 0.25 ? 0.05 : roll < 0.985 ? 1.3 : 25;
    advance(Seconds(m_dice.between(0, longest)));
}

Point Monkey::anywhere() {
    return {m_dice.between(0, stage().stageWidth()), m_dice.between(0, stage().stageHeight())};
}

void Monkey::touch(Point point) {
    m_network.allowPayment();
    noteTouchedGift(point);
    if (m_dice.chance(0.06))
        return drag(point, point + Point{m_dice.between(-150, 150), m_dice.between(-150, 150)});
    tapOnce(point, 0);
    // A burst is one wish of the player's, however many taps it takes.
    const int taps = m_dice.chance(BURST_CHANCE) ? 2 + m_dice.below(2) : 1;
    if (taps > 1)
        reach("(a burst)");
    for (int tapOfBurst = 1; tapOfBurst < taps; ++tapOfBurst) {
        advance(Seconds(m_dice.between(SHORTEST_BURST_GAP_SECONDS, LONGEST_BURST_GAP_SECONDS)));
        m_network.allowPayment();
        tapOnce(point, tapOfBurst);
    }
}

void Monkey::tapOnce(Point point, int tapOfBurst) {
    m_network.setDoing(fmt::format("at {} on {}", tapOfBurst == 0 ? "a tap" : "a further tap of a burst",
                                   describe(*stage().viewAt(point))));
    tap(point);
    m_network.setDoing("");
    checkCelebrations();
}

// Each sale, made by a tap or by the automatic sale, may be celebrated once, at the tap or when its reply or the next
// board update comes. A mission's reward and the tutorial's practice trade celebrate without a sale.
void Monkey::checkCelebrations() {
    const Milliseconds now = loop().now();
    for (; m_salesCounted < m_network.salesSent(); ++m_salesCounted) {
        m_uncelebratedSales.push_back(now);
        m_lastSaleAt = now;
    }
    while (!m_uncelebratedSales.empty() && m_uncelebratedSales.front() < now - CELEBRATION_WINDOW)
        m_uncelebratedSales.pop_front();
    const int celebrations = celebrationsHeard();
    if (celebrations > 0)
        reach("(a celebration)");
    const bool mayCelebrateMore =
        TutorialModel::instance().state() != TutorialModel::STATE_INACTIVE || find<MissionCompletedPopup>(stage());
    for (int celebration = 0; celebration < celebrations; ++celebration) {
        if (!m_uncelebratedSales.empty())
            m_uncelebratedSales.pop_front();
        else
            EXPECT_TRUE(mayCelebrateMore) << fmt::format(
                "A result was celebrated more than once, or without a sale: at {:.1f} s, {:.1f} s after the last "
                "sale and {:.1f} s after the last celebration",
                now.count() / 1000.0, (now - m_lastSaleAt).count() / 1000.0,
                (now - m_lastCelebrationAt).count() / 1000.0);
    }
    if (celebrations > 0)
        m_lastCelebrationAt = now;
}

void Monkey::noteTouchedGift(Point point) {
    for (DisplayObject* view = stage().viewAt(point); view; view = view->parent()) {
        if (const auto* row = dynamic_cast<GiftRenderer*>(view); row && row->data())
            return m_network.allowGiftToGo(row->data()->id);
    }
}

// The history holds the latest few hundred sounds, so the new ones are those after the overlap with what was heard.
int Monkey::celebrationsHeard() {
    const std::vector<std::string>& history = Mixer::shared().history();
    std::size_t dropped = 0;
    while (
        dropped < m_heard.size() &&
        !std::equal(m_heard.begin() + static_cast<std::ptrdiff_t>(dropped), m_heard.end(), history.begin(),
                    history.begin() + static_cast<std::ptrdiff_t>(std::min(history.size(), m_heard.size() - dropped))))
        ++dropped;
    const auto fresh =
        history.begin() + static_cast<std::ptrdiff_t>(std::min(history.size(), m_heard.size() - dropped));
    const int celebrations = static_cast<int>(std::count(fresh, history.end(), CELEBRATION));
    m_heard = history;
    return celebrations;
}

bool Monkey::touchSomething() {
    struct Candidate {
        double turn;
        Ref<DisplayObject> view;
        std::string kind;
    };
    std::vector<Candidate> candidates;
    for (const Ref<DisplayObject>& view : shownViews(stage())) {
        if (view == &stage() || !invitesTouch(*view))
            continue;
        const std::string kind = kindOf(*view);
        if (loop().now() < m_staysUntil && isLobbyFrame(kind))
            continue;
        // Leaving is always possible, and would keep the monkey from ever getting far.
        const int reluctance = view->name() == "logoutBtn" ? 12 : view->name() == "lobbyBtn" ? 2 : 1;
        candidates.push_back(
            {-std::log(1 - m_dice.fraction()) * std::sqrt(1 + m_touches[kind]) * reluctance, view, kind});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::turn);
    for (const auto& [turn, view, kind] : candidates) {
        if (const auto point = tappablePoint(*view)) {
            ++m_touches[kind];
            touch(*point);
            return true;
        }
    }
    return false;
}

void Monkey::noteScreens() {
    for (const Ref<DisplayObject>& view : shownViews(stage())) {
        if (!m_seenClasses.insert(typeid(*view)).second)
            continue;
        const std::string name = classNameOf(*view);
        const auto isInName = [&](const char* word) { return name.find(word) != name.npos; };
        if (std::ranges::any_of(SCREEN_WORDS, isInName))
            reach(name);
    }
}

void Monkey::reach(const std::string& name) {
    if (m_reached.insert(name).second)
        fmt::print("{}{}\n", REACHED, name);
}

void Monkey::notePurchase(const BillingNotice& notice) {
    reach("(a paid coin pack)");
    m_paidOrders.push_back(notice.data["purchases"][0]["orderId"].toText());
}

void Monkey::checkRecovery() {
    advance(15s); // Late replies are still on their way.
    // A garbled world stays garbled until it is loaded again.
    if (tapToLobby() && !m_network.hasGarbled())
        return;
    if (!isInPollingLobby()) {
        reach(m_network.hasGarbled() ? "(a new login, after garbled replies)" : "(a new login)");
        shoot(fmt::format("seed-{}-stuck", m_seed));
    }
    logInAgain();
    EXPECT_TRUE(tapToLobby()) << "No way back to the lobby from " << testing::PrintToString(shownTexts(stage()));
    shoot(fmt::format("seed-{}-end", m_seed));
}

// As a player would whose game hangs: leave the app, and come back.
void Monkey::logInAgain() {
    Shell::setNeedDeactivate(true);
    goToBackground();
    returnToForeground();
    advance(3s);
}

bool Monkey::tapToLobby() {
    for (int taps = 0; taps < TAPS_TO_RECOVER; ++taps) {
        if (isInPollingLobby())
            return true;
        // Now and then anything else, in case the obvious way is blocked.
        if (m_dice.chance(0.15) || !tapWayOut())
            touchSomething();
        advance(Seconds(m_dice.between(1.2, 2.5)));
    }
    return false;
}

bool Monkey::tapWayOut() {
    std::vector<Ref<DisplayObject>> ways{findText(stage(), "Retry")};
    for (const char* name : {"confirm", "closeButton", "closeBtn", "laterBtn", "lobbyBtn"})
        ways.push_back(findNamed(stage(), name));
    for (const Ref<DisplayObject>& way : ways) {
        // A label takes no touches itself: its button does.
        const auto point = way ? tappablePoint(way.as<TextField>() ? *way->parent() : *way) : std::nullopt;
        if (point) {
            m_network.allowPayment();
            noteTouchedGift(*point);
            tapOnce(*point, 0);
            return true;
        }
    }
    return false;
}

bool Monkey::isInLobby() const {
    return isGameAtRest() && Velquist::instance()->visible() && PopupManager::count() == 0 &&
           stage().overlay().numChildren() == 0 && !TutorialModel::instance().isMocking() &&
           Model::shared().getGameSectionState() <= Model::GAME_SECTION_STATE_CATEGORIES;
}

bool Monkey::isInPollingLobby() {
    if (!isInLobby())
        return false;
    const Value figures = Model::shared().data();
    return advanceUntil([&] { return !Model::shared().data().isSameAs(figures); }, 3s) && isInLobby();
}

void Monkey::checkToolbar() {
    const auto shownCoins = [&] { return findNamed(stage(), "coinsTF").as<TextField>()->fullText(); };
    const auto realCoins = [&] {
        const int accountId = toInt(textToNumber(UserModel::current()->intId));
        return CurrencyFormater::format(static_cast<double>(controls().account(accountId).coins), "$");
    };
    // An automatic sale may fall between a poll and this look.
    advanceUntil([&] { return shownCoins() == realCoins(); }, 5s);
    EXPECT_EQ(shownCoins(), realCoins());
}

void Monkey::checkPurchases() {
    const std::string owned = toJson(LocalStore("standin_store").get("owned"));
    for (const std::string& order : m_paidOrders)
        EXPECT_TRUE(m_network.hasCredited(order) || owned.find(order) != owned.npos) << "A paid pack is lost";
}

// What a login leaves behind varies with the server's lists, so only growth at every login counts.
void Monkey::checkNothingPilesUp() {
    constexpr int LOGINS = 5;
    for (const int feed : {REQUEST_TYPE_GET_GAME_FEED, REQUEST_TYPE_GET_GAME_FEED_AGGREGATED})
        server.reply(feed, Value::list());
    std::vector<Census> counts;
    for (int login = 0; login < LOGINS; ++login) {
        Shell::setNeedDeactivate(true);
        goToBackground();
        advance(5s);
        counts.emplace_back();
        returnToForeground();
        advance(5s);
    }
    const auto growsAlways = [&](auto figure) {
        return std::ranges::adjacent_find(counts, std::greater_equal(), figure) == counts.end();
    };
    EXPECT_FALSE(growsAlways(&Census::objects))
        << counts.front().objects << " objects became " << counts.back().objects;
    EXPECT_FALSE(growsAlways(&Census::timers)) << counts.front().timers << " timers became " << counts.back().timers;
    for (const Census& count : counts)
        EXPECT_EQ(count.tweens, 0) << "Tweens run while nobody is logged in";
}

} // namespace vq
