#include "tools/monkey/Monkey.h"

#include "app/Velquist.h"
#include "board/panel/TradeObjectView.h"
#include "core/Shell.h"
#include "core/config/Config.h"
#include "core/events/AppEventDispatcher.h"
#include "core/protocol/Protocol.h"
#include "core/protocol/SrvBaseAction.h"
#include "core/text/CurrencyFormater.h"
#include "data/actions/TradingRequests.h"
#include "data/model/ABTestModel.h"
#include "data/model/GameBoardModel.h"
#include "data/model/Model.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "data/model/UserModel.h"
#include "runtime/base/ClassName.h"
#include "runtime/base/Loop.h"
#include "runtime/device/BillingNotice.h"
#include "runtime/device/DeviceServices.h"
#include "runtime/display/PointerEvent.h"
#include "runtime/display/SimpleButton.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/LocalStore.h"
#include "runtime/text/TextField.h"
#include "runtime/tween/Tween.h"
#include "social/gifts/GiftRenderer.h"
#include "standin/services/LocalSocial.h"
#include "ui/popups/PopupManager.h"

#include <algorithm>
#include <sstream>

namespace vq {

namespace {

constexpr auto PLAYING_TIME = 10min;
constexpr Size SCREENS[] = {{1024, 768}, {800, 480}, {1280, 720}, {1920, 1080}, {900, 800}};
constexpr int LEVELS[] = {1, 1, 2, 3, 4, 6, 6, 9, 14, 30, 80};
constexpr double BALANCES[] = {0, 150, 5000, 5000, 60'000, 3e9};
constexpr double FAULT_RATES[] = {0.002, 0.01, 0.03, 0.06};
/// A server refuses work far more often than a line fails.
constexpr double WORK_REFUSAL_RATES[] = {0.3, 0.5};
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
/// How long a sale waits for its celebration: a late reply, and the stars of a loss at the update after the next.
constexpr Milliseconds CELEBRATION_WINDOW = 60s;
/// How long a celebration at a tap waits for its sale to go out.
constexpr Milliseconds SALE_GRACE = 3s;
/// How long a control may stay deaf after its work has ended: the read that shows the work's result comes within it.
constexpr Milliseconds LONGEST_LOCK_AFTER_WORK = 30s;
/// How often the hourly bonus is read while a login stands in the game section, and how late a read may come: the
/// check waits a second between reads, and the monkey looks once a second.
constexpr Milliseconds BONUS_READ_INTERVAL = 5min;
constexpr Milliseconds BONUS_READ_GRACE = 15s;
constexpr Milliseconds STANDING_LOOK = 1s;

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

/// Whether the view is on the stage, and neither it nor a container is hidden or faded out.
bool isShownOn(const DisplayObject& view, const Stage& stage) {
    const DisplayObject* node = &view;
    for (; node->parent(); node = node->parent()) {
        if (!node->visible() || node->alpha() <= 0)
            return false;
    }
    return node == &stage;
}

/// Whether a tap on the view can reach it: it takes no pointer input, or a container keeps it from its children.
bool isDeaf(const DisplayObject& view) {
    if (const auto* interactive = dynamic_cast<const InteractiveObject*>(&view);
        interactive && !interactive->mouseEnabled())
        return true;
    for (const DisplayObject* node = view.parent(); node; node = node->parent()) {
        if (const Sprite* container = node->asSprite(); container && !container->mouseChildren())
            return true;
    }
    return false;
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

std::string Monkey::kindOfFailure(const std::string& message) {
    constexpr std::size_t LONGEST_KIND = 160;
    // The assertion's own lines come first, and the monkey's words after them.
    std::istringstream lines(message);
    std::string line;
    while (std::getline(lines, line)) {
        const bool isAssertions = line == "Failed" || line.starts_with("Value of:") || line.starts_with("  Actual:") ||
                                  line.starts_with("Expected:");
        if (!isAssertions && !line.empty())
            break;
    }
    const std::size_t colon = line.find(": ");
    std::string kind = line.substr(0, colon);
    // A figure in a message of no known kind would make each seed a kind of its own.
    if (colon == line.npos)
        std::ranges::replace_if(
            kind, [](char letter) { return std::isdigit(static_cast<unsigned char>(letter)); }, '#');
    return kind.substr(0, LONGEST_KIND);
}

// Every other seed the player neither leaves the app nor logs out, so that long logins are played too.
bool Monkey::isSteady() const {
    return m_seed % 2 == 1;
}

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
    if (m_network.repeatsAfterGarbling() > 0)
        reach("(work asked again after a garbled reply)");
    if (m_network.lateArrivalsOfWorkDone() > 0)
        reach("(work refused as done when it arrived after its time-out)");
    if (std::ranges::any_of(m_network.salesSent(), &SaleSent::isToldAgreed))
        reach("(a refused sale garbled into a confirmation)");
    // Garbled replies name texts that do not exist.
    mayLackTexts = m_network.hasGarbled();
}

void Monkey::arrange() {
    loop().seed(m_seed);
    // Every third seed draws as a window does, but only one new picture a frame, so that the waits for pictures that
    // a window's drawing budget brings are played too, and the seed still replays alike.
    drawingBudget = m_seed % 3 == 0 ? std::optional(0ms) : std::nullopt;
    Stage::setDrawingBudget(drawingBudget);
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
    AppEventDispatcher::addEventListener(AppEventDispatcher::RESULT_CELEBRATED,
                                         detached([this](const EventWithData& notice) { celebrate(notice); }));
    for (const char* type :
         {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::CLICK, PointerEvent::DOUBLE_CLICK})
        stage().addEventListener(type, detached([this](const Event& event) { noteReach(event); }));
    deviceServices().billing->addEventListener(BillingNotice::PURCHASE_SUCCEEDED,
                                               detached([this](const BillingNotice& notice) { notePurchase(notice); }));
    AppEventDispatcher::addEventListener(
        AppEventDispatcher::WORK_SETTLED,
        detached([this](const EventWithData& notice) { m_settled.emplace(notice.data["id"].toInt(), loop().now()); }));
    m_network.setFaultRate(m_dice.pick(FAULT_RATES));
    m_network.setWorkRefusalRate(m_dice.pick(WORK_REFUSAL_RATES));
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
    lookAtBonusReads(end);
    while (loop().now() < end && !HasFailure()) {
        act();
        pause();
        checkCelebrations();
        checkLocks();
        noteScreens();
        if (m_dice.chance(0.01))
            host().paint();
    }
}

void Monkey::act() {
    const double roll = m_dice.fraction();
    if (roll < 0.004 && !isSteady()) {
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
    if (m_dice.chance(0.06)) {
        hover(point);
        beginBurst(point);
        return drag(point, point + Point{m_dice.between(-150, 150), m_dice.between(-150, 150)});
    }
    tapOnce(point, 0);
    // A burst is one wish of the player's, however many taps it takes.
    const int taps = m_dice.chance(BURST_CHANCE) ? 2 + m_dice.below(2) : 1;
    if (taps > 1)
        reach("(a burst)");
    if (taps > 1 && m_burst.giftId)
        reach("(a burst on a gift's row)");
    for (int tapOfBurst = 1; tapOfBurst < taps; ++tapOfBurst) {
        advance(Seconds(m_dice.between(SHORTEST_BURST_GAP_SECONDS, LONGEST_BURST_GAP_SECONDS)));
        m_network.allowPayment();
        tapOnce(point, tapOfBurst);
    }
}

void Monkey::tapOnce(Point point, int tapOfBurst) {
    // Where the pointer already is, the press reaches what lies there now.
    hover(point);
    if (tapOfBurst == 0)
        beginBurst(point);
    else
        m_lastPressAt = loop().now();
    m_network.setDoing(fmt::format("at {} on {}", tapOfBurst == 0 ? "a tap" : "a further tap of a burst",
                                   describe(*stage().viewAt(point))));
    if (tapOfBurst > 0 && m_burst.isWatched)
        m_reaches.emplace();
    InteractiveObject* view = stage().viewAt(point);
    const bool isOnFirstView = !m_burst.path.empty() && m_burst.path.front().get() == view;
    // A press on the device's own dialogs ends the gesture, and the next press begins one.
    const bool isOnDialog = stage().overlay().contains(view);
    DisplayObject* control = view;
    while (control && control != &stage() && !invitesTouch(*control))
        control = control->parent();
    const Weak<DisplayObject> tapped = control == &stage() ? nullptr : control;
    const std::size_t exchangesBefore = m_network.exchanges().size();
    const bool hadSession = !SrvBaseAction::authToken().empty();
    // What lies under the finger takes the tap: any lock of it has ended.
    std::erase_if(m_locks, [&](const Lock& lock) { return lock.control && lock.control.get() == tapped.get(); });
    tap(point);
    noteLock(tapped, exchangesBefore, hadSession);
    if (m_reaches)
        checkFurtherTap(isOnFirstView);
    m_reaches.reset();
    if (isOnDialog)
        m_burst.isWatched = false;
    m_network.setDoing("");
    checkCelebrations();
}

// A press on the device's own dialogs ends a gesture, and a press soon after another may go on the gesture of that
// one: neither begins a burst that can be judged.
void Monkey::beginBurst(Point point) {
    InteractiveObject* view = stage().viewAt(point);
    const Milliseconds now = loop().now();
    m_burst = {.path = {},
               .firstView = describe(*view),
               .isWatched = !stage().overlay().contains(view) &&
                            !(m_lastPressAt && now - *m_lastPressAt <= PointerEvent::DOUBLE_CLICK_TIME)};
    m_lastPressAt = now;
    for (DisplayObject* node = view; node && (node != &stage() || node == view); node = node->parent())
        m_burst.path.emplace_back(node);

    for (DisplayObject* node = view; node && !m_burst.giftId; node = node->parent()) {
        if (const auto* row = dynamic_cast<GiftRenderer*>(node); row && row->data())
            m_burst.giftId = row->data()->id;
    }
    m_network.setGiftUnderFinger(m_burst.giftId);
}

void Monkey::noteReach(const Event& event) {
    auto* view = dynamic_cast<DisplayObject*>(event.target());
    // The device's own dialogs keep their own counsel.
    if (m_reaches && view && !stage().overlay().contains(view))
        m_reaches->push_back(
            {view, event.type() == PointerEvent::MOUSE_UP, fmt::format("{} on {}", event.type(), describe(*view))});
}

// While the first tap's view lies under the finger, a further tap reaches it, or a container that speaks for it;
// otherwise the first tap has changed what lies there, and the tap reaches nothing. A press that reached the first
// view may move it, and then its release lands on what lies there now, as any tap's does.
void Monkey::checkFurtherTap(bool isOnFirstView) {
    for (const Reach& reach : *m_reaches) {
        const bool isOnPath = std::ranges::any_of(
            m_burst.path, [&](const Weak<DisplayObject>& node) { return node && node.get() == reach.view.get(); });
        if (!isOnFirstView || (!isOnPath && !reach.isRelease)) {
            ADD_FAILURE() << fmt::format(
                "A further tap of a burst reached another view than its first tap: {} at {:.1f} s, when the first "
                "tap reached {}{}",
                reach.words, loop().now().count() / 1000.0, m_burst.firstView,
                isOnFirstView ? "" : ", which no longer lay under the finger");
            return;
        }
    }
}

// Each sale, made by a tap or by the automatic sale, and each collection of a side game shows its result once: at the
// tap or the automatic sale, coins fly for a gain and a loss sounds; a loss's stars fly at a later board update. So a
// celebration comes just before its sale goes out, or after it. The client names the trade object of each.
void Monkey::checkCelebrations() {
    takeNewSales();
    const Milliseconds now = loop().now();
    std::erase_if(m_unmatched, [&](const Celebration& celebration) {
        if (matchToSale(celebration))
            return true;
        if (celebration.at >= now - SALE_GRACE)
            return false;
        const std::vector<Result>& results = m_results[celebration.tradeObjectId];
        const auto recent = std::ranges::find_if(
            results, [&](const Result& result) { return result.sale.at >= celebration.at - CELEBRATION_WINDOW; });
        const bool hasAgreedSale =
            std::any_of(recent, results.end(), [](const Result& result) { return result.sale.mayBeTakenForDone(); });
        if (recent == results.end()) {
            ADD_FAILURE() << fmt::format("A result was celebrated without a sale ({}): of trade object {} at {:.1f} s, "
                                         "with no sale of it in the {} s before",
                                         celebration.kind, celebration.tradeObjectId, celebration.at.count() / 1000.0,
                                         CELEBRATION_WINDOW.count() / 1000);
        } else if (celebration.kind == "stars" && !hasAgreedSale) {
            ADD_FAILURE() << fmt::format(
                "Stars flew for a sale that never happened: of trade object {} at {:.1f} s, whose "
                "last sale, sent at {:.1f} s {}, met {}",
                celebration.tradeObjectId, celebration.at.count() / 1000.0, results.back().sale.at.count() / 1000.0,
                results.back().sale.doing, results.back().sale.fault);
        } else {
            const Result& last = results.back();
            ADD_FAILURE() << fmt::format(
                "A result was celebrated more than once ({}): of trade object {} at {:.1f} s, when its last sale, "
                "sent at {:.1f} s {} (request {}, which met {}), had been celebrated with {}",
                celebration.kind, celebration.tradeObjectId, celebration.at.count() / 1000.0,
                last.sale.at.count() / 1000.0, last.sale.doing, last.sale.type, last.sale.fault,
                last.celebrations.empty() ? std::string("nothing")
                                          : fmt::format("{}", fmt::join(last.celebrations, ", ")));
        }
        return true;
    });
}

// A control that the tap left deaf, while its work went out or while no session stood to send it, is locked for that
// work: the client's own switches of pointer input are what a lock is, whatever the screen. Its work is what went out
// at the tap, and any request of its own (not a batch of reads) still under way then, which may hold the tap's work.
void Monkey::noteLock(const Weak<DisplayObject>& control, std::size_t exchangesBefore, bool hadSession) {
    const std::size_t exchangesAfter = m_network.exchanges().size();
    if (!control || !isShownOn(*control, stage()) || !isDeaf(*control) ||
        (exchangesAfter == exchangesBefore && hadSession))
        return;
    // A tap on a control whose work is held waits for that work too.
    std::vector<std::size_t> work;
    const std::vector<ExchangeSent>& exchanges = m_network.exchanges();
    for (std::size_t index = 0; index < exchangesAfter; ++index) {
        const bool isHeldWork =
            exchanges[index].endsAt > loop().now() && exchanges[index].type != REQUEST_TYPE_MULTIPART;
        if (index >= exchangesBefore || isHeldWork)
            work.push_back(index);
    }
    std::optional<int> saleInDoubt;
    for (const DisplayObject* view = control.get(); view; view = view->parent()) {
        if (const auto* panel = dynamic_cast<const TradeObjectView*>(view);
            panel && SrvActionSell::isInDoubt(panel->tradeObjectId()))
            saleInDoubt = panel->tradeObjectId();
    }
    std::erase_if(m_locks, [&](const Lock& lock) { return lock.control.get() == control.get(); });
    m_locks.push_back({control, describe(*control), loop().now(), work, saleInDoubt});
}

// The work of a lock ended when every exchange of it ended for the client; work that the server may have done unheard
// ended when the ledger settled what it was done to. A tap that sent nothing, since no session stood, ended its work
// at once. A lock's time runs only while a session stands: without one the client reads nothing, so a control that
// waits on a read after its work (a board panel's buy form, until a read shows the position that the buy opened) waits
// on, and the stage takes no taps on the screens then anyway. Nor does it run while a dialog of the device stands over
// the stage: the game waits on the player's answer there (the store's sheet of a purchase that the tap's reply opened)
// and takes no taps meanwhile, so a lock's time runs again from when the last dialog went.
void Monkey::checkLocks() {
    const Milliseconds now = loop().now();
    const std::string token = SrvBaseAction::authToken();
    if (token.empty() || !controls().hasSession(token))
        m_sessionSince.reset();
    else if (!m_sessionSince)
        m_sessionSince = now;
    const bool isDialogShown = stage().overlay().numChildren() > 0;
    if (isDialogShown)
        m_dialogsGoneAt = now;
    const std::vector<ExchangeSent>& exchanges = m_network.exchanges();
    std::erase_if(m_locks, [&](const Lock& lock) {
        const DisplayObject* control = lock.control.get();
        if (!control || !isShownOn(*control, stage()) || !isDeaf(*control))
            return true;
        if (!m_sessionSince || isDialogShown)
            return false;
        Milliseconds endedAt = lock.tappedAt;
        std::vector<std::string> requests;
        for (const std::size_t index : lock.work) {
            const ExchangeSent& sent = exchanges[index];
            requests.push_back(fmt::format("request {} at {:.1f} s, which met {} and was answered {}", sent.type,
                                           sent.sentAt.count() / 1000.0, sent.fault,
                                           sent.answer == 0 ? "nothing" : std::to_string(sent.answer)));
            if (sent.endsAt > now)
                return false;
            Milliseconds end = sent.endsAt;
            if (sent.mayBeDone) {
                const auto [first, last] = m_settled.equal_range(sent.work.second);
                const auto settled = std::find_if(first, last, [&](const auto& each) { return each.second >= end; });
                if (settled == last)
                    return false;
                end = settled->second;
            }
            endedAt = std::max(endedAt, end);
        }
        if (lock.saleInDoubt) {
            const auto [first, last] = m_settled.equal_range(*lock.saleInDoubt);
            const auto settled =
                std::find_if(first, last, [&](const auto& each) { return each.second >= lock.tappedAt; });
            if (settled == last)
                return false;
            endedAt = std::max(endedAt, settled->second);
        }
        if (now - std::max({endedAt, *m_sessionSince, m_dialogsGoneAt}) <= LONGEST_LOCK_AFTER_WORK)
            return false;
        ADD_FAILURE() << fmt::format("A control stayed locked after its work ended: {}, tapped at {:.1f} s, whose work "
                                     "({}) ended at {:.1f} s, still takes no taps at {:.1f} s, a session standing "
                                     "since {:.1f} s and no dialog of the device over it since {:.1f} s",
                                     lock.words, lock.tappedAt.count() / 1000.0,
                                     requests.empty() ? std::string("nothing sent, with no session")
                                                      : fmt::format("{}", fmt::join(requests, "; ")),
                                     endedAt.count() / 1000.0, now.count() / 1000.0, m_sessionSince->count() / 1000.0,
                                     m_dialogsGoneAt.count() / 1000.0);
        return true;
    });
}

// Once a second, from the main loop's turns, so that a login that breaks off during a pause counts as broken.
void Monkey::lookAtBonusReads(Milliseconds until) {
    checkBonusReads();
    if (loop().now() + STANDING_LOOK < until)
        after(STANDING_LOOK, detached([this, until] { lookAtBonusReads(until); }));
}

void Monkey::checkBonusReads() {
    const std::string token = SrvBaseAction::authToken();
    const Ref<Velquist> main = Velquist::instance();
    if (token.empty() || !controls().hasSession(token) || !main || !main->visible() || !Shell::gameScreen()) {
        m_standingSince.reset();
        return;
    }
    const Milliseconds now = loop().now();
    if (!m_standingSince)
        m_standingSince = now;
    const std::optional<Milliseconds> read = m_network.lastBonusReadAt();
    const Milliseconds since = std::max(*m_standingSince, read.value_or(0ms));
    if (now - *m_standingSince > BONUS_READ_INTERVAL + BONUS_READ_GRACE)
        reach("(a login that stood five minutes in the game section)");
    if (now - since <= BONUS_READ_INTERVAL + BONUS_READ_GRACE)
        return;
    ADD_FAILURE() << fmt::format(
        "The hourly bonus went unread for five minutes while a login stood in the game section: "
        "last read {}, the login standing there since {:.1f} s, and now {:.1f} s",
        read ? fmt::format("at {:.1f} s", read->count() / 1000.0) : std::string("never"),
        m_standingSince->count() / 1000.0, now.count() / 1000.0);
    m_standingSince = now;
}

// A side game's collection names the game, whose panel shows its first trade object.
void Monkey::takeNewSales() {
    const std::vector<SaleSent>& sales = m_network.salesSent();
    for (; m_salesTaken < sales.size(); ++m_salesTaken) {
        const SaleSent& sale = sales[m_salesTaken];
        int tradeObjectId = sale.id;
        if (sale.type != REQUEST_TYPE_SELL_TA) {
            const auto& games = GameBoardModel::instance().activeSideGames();
            const auto game = std::ranges::find(games, sale.id, [](const auto& each) { return each->id; });
            tradeObjectId = game != games.end() && !(*game)->tradingObjects.empty()
                                ? (*game)->tradingObjects.front()->id
                                : -sale.id;
        }
        m_results[tradeObjectId].push_back({sale, {}});
    }
}

void Monkey::celebrate(const EventWithData& notice) {
    reach("(a celebration)");
    reach(fmt::format("(a celebration: {})", notice.data["kind"].toText()));
    m_unmatched.push_back({notice.data["id"].toInt(), notice.data["kind"].toText(), loop().now(),
                           fmt::format("{} at {:.1f} s", notice.data["kind"].toText(), loop().now().count() / 1000.0)});
}

// The oldest sale of the trade object within the window that has not had the same celebration. Coins and the gain's
// sound are one celebration of a gain; a loss sounds and then may fly stars, but only for a sale that the server agreed
// to, or that the client was told it agreed to: the experience that comes after a sale that never happened belongs to
// another result.
bool Monkey::matchToSale(const Celebration& celebration) {
    const auto familyOf = [](const std::string& kind) { return kind == "coins" ? std::string("gain") : kind; };
    const Milliseconds now = loop().now();
    for (Result& result : m_results[celebration.tradeObjectId]) {
        const bool hasHadIt = std::ranges::any_of(result.celebrations, [&](const std::string& had) {
            return familyOf(had.substr(0, had.find(' '))) == familyOf(celebration.kind);
        });
        if (celebration.kind == "stars" && !result.sale.mayBeTakenForDone())
            continue;
        if (!hasHadIt && result.sale.at >= now - CELEBRATION_WINDOW) {
            result.celebrations.push_back(celebration.how);
            return true;
        }
    }
    return false;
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
        if (view->name() == "logoutBtn" && isSteady())
            continue;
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
    EXPECT_TRUE(tapToLobby()) << "No way back to the lobby: from " << testing::PrintToString(shownTexts(stage()));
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
    EXPECT_TRUE(shownCoins() == realCoins())
        << "The toolbar shows other coins than the account holds: " << shownCoins() << " for " << realCoins();
}

void Monkey::checkPurchases() {
    const std::string owned = toJson(LocalStore("standin_store").get("owned"));
    for (const std::string& order : m_paidOrders)
        EXPECT_TRUE(m_network.hasCredited(order) || owned.find(order) != owned.npos)
            << "A paid pack is lost: order " << order;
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
        << "Objects pile up at every login: " << counts.front().objects << " became " << counts.back().objects;
    EXPECT_FALSE(growsAlways(&Census::timers))
        << "Timers pile up at every login: " << counts.front().timers << " became " << counts.back().timers;
    for (const Census& count : counts)
        EXPECT_TRUE(count.tweens == 0) << "Tweens run while nobody is logged in: " << count.tweens;
}

} // namespace vq
