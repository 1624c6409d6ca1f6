#pragma once

#include "support/GameTest.h"
#include "tools/monkey/FaultyNetwork.h"

#include <map>
#include <typeindex>

namespace vq {

class BillingNotice;
class EventWithData;

/// One seed's game: ten minutes of random play over a bad line, and then the checks that the game has come through.
class Monkey : public GameTest {
public:
    /// Begins a line of output that names a screen, or something else worth counting over many seeds.
    static constexpr const char* REACHED = "reached ";
    /// Begins a line of output that names the kind of a failure, for the tally of many seeds.
    static constexpr const char* FAILED = "failed with ";

    /// The words before the first colon of a failure's own message, or its first line.
    static std::string kindOfFailure(const std::string& message);

    explicit Monkey(int seed);

    void TestBody() override;

private:
    void handleHttp(const Ref<HttpExchange>& exchange) override { m_network.handle(exchange); }

    bool isSteady() const;
    void arrange();
    void arrangeOffers();
    void playAtRandom(Milliseconds duration);
    void act();
    void pause();
    void touch(Point point);
    /// One tap, and whatever it may celebrate.
    void tapOnce(Point point, int tapOfBurst);
    /// Notes where a burst's first press lands, before it lands.
    void beginBurst(Point point);
    void noteReach(const Event& event);
    void checkFurtherTap(bool isOnFirstView);
    void checkCelebrations();
    /// A control that the tap made deaf, if the tap asked for work.
    void noteLock(const Weak<DisplayObject>& control, std::size_t exchangesBefore, bool hadSession);
    void checkLocks();
    void lookAtBonusReads(Milliseconds until);
    void checkBonusReads();
    void takeNewSales();
    void celebrate(const EventWithData& notice);
    bool touchSomething();
    Point anywhere();
    void noteScreens();
    void reach(const std::string& name);
    void notePurchase(const BillingNotice& notice);

    bool tapToLobby();
    bool tapWayOut();
    bool isInLobby() const;
    bool isInPollingLobby();
    void logInAgain();
    void checkRecovery();
    void checkToolbar();
    void checkPurchases();
    void checkNothingPilesUp();

    int m_seed;
    Dice m_dice;
    FaultyNetwork m_network;
    /// How often each kind of view has been touched. The monkey prefers the kinds that it knows least.
    std::map<std::string, int> m_touches;
    /// Until then it keeps off the toolbar and the back button, so that a game on a board can run its course.
    Milliseconds m_staysUntil{0};
    std::set<std::type_index> m_seenClasses;
    std::set<std::string> m_reached;
    std::vector<std::string> m_paidOrders;
    /// The burst under way. A view that its further taps reach must be the one its first tap reached, or a container
    /// of it that speaks for it; once the first tap has changed what lies under the finger, they reach nothing.
    struct Burst {
        /// The first tap's view and its containers, innermost first.
        std::vector<Weak<DisplayObject>> path;
        std::string firstView;
        /// Whether its first press came apart from any press before, so that it began a gesture of its own.
        bool isWatched = false;
        /// The gift whose row lies under the finger.
        std::optional<int> giftId;
    };
    Burst m_burst;
    std::optional<Milliseconds> m_lastPressAt;
    /// What a further tap of a burst has reached so far, while it is being watched.
    struct Reach {
        Weak<DisplayObject> view;
        bool isRelease;
        std::string words;
    };
    std::optional<std::vector<Reach>> m_reaches;
    /// A sale or a collection as it went out, and how its result has been celebrated.
    struct Result {
        SaleSent sale;
        std::vector<std::string> celebrations;
    };
    /// A celebration that the client has named, until it is tied to its sale, which may go out just after it.
    struct Celebration {
        int tradeObjectId;
        std::string kind;
        Milliseconds at;
        std::string how;
    };
    bool matchToSale(const Celebration& celebration);
    std::size_t m_salesTaken = 0;
    /// The results of each trade object, oldest first.
    std::map<int, std::vector<Result>> m_results;
    std::vector<Celebration> m_unmatched;
    /// A control that a tap made deaf to taps while its work went out, or while no session stood to send it.
    struct Lock {
        Weak<DisplayObject> control;
        std::string words;
        Milliseconds tappedAt;
        /// The exchanges of its work, by their place in the line's record.
        std::vector<std::size_t> work;
        /// The trade object of the board panel whose sale was in doubt at the tap, which holds the panel's form until
        /// the ledger settles the sale.
        std::optional<int> saleInDoubt;
    };
    std::vector<Lock> m_locks;
    /// When the ledger settled work, by what the work was done to.
    std::multimap<int, Milliseconds> m_settled;
    /// Since when the client's token has opened a session on the server without a break, as the locks last saw.
    std::optional<Milliseconds> m_sessionSince;
    /// When the locks last saw a dialog of the device over the stage.
    Milliseconds m_dialogsGoneAt{0};
    /// Since when a login has stood in the game section without a break.
    std::optional<Milliseconds> m_standingSince;
};

} // namespace vq
