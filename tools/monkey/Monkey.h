#pragma once

#include "support/GameTest.h"
#include "tools/monkey/FaultyNetwork.h"

#include <deque>
#include <map>
#include <typeindex>

namespace vq {

class BillingNotice;

/// One seed's game: ten minutes of random play over a bad line, and then the checks that the game has come through.
class Monkey : public GameTest {
public:
    /// Begins a line of output that names a screen, or something else worth counting over many seeds.
    static constexpr const char* REACHED = "reached ";

    explicit Monkey(int seed);

    void TestBody() override;

private:
    void handleHttp(const Ref<HttpExchange>& exchange) override { m_network.handle(exchange); }

    void arrange();
    void arrangeOffers();
    void playAtRandom(Milliseconds duration);
    void act();
    void pause();
    void touch(Point point);
    /// One tap, and whatever it may celebrate.
    void tapOnce(Point point, int tapOfBurst);
    void noteTouchedGift(Point point);
    void checkCelebrations();
    int celebrationsHeard();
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
    /// The sounds that were started last, as far as the monkey has counted them.
    std::vector<std::string> m_heard;
    int m_salesCounted = 0;
    /// When each sale that has not been celebrated yet was sent, oldest first.
    std::deque<Milliseconds> m_uncelebratedSales;
    Milliseconds m_lastSaleAt{0};
    Milliseconds m_lastCelebrationAt{0};
};

} // namespace vq
