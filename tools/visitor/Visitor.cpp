// Linked with the game's own main.cpp, this plays the real program in its real window for the benchmark. The variable
// VELQUIST_VISIT names what it does; it prints the figure that it measured and quits. A login must be stored.

#include "app/NeedToConnectPopup.h"
#include "app/Velquist.h"
#include "app/VelquistBackground.h"
#include "core/Shell.h"
#include "data/commands/PageCommands.h"
#include "data/model/EvolutionModel.h"
#include "effects/bigwin/BigWinAnimation.h"
#include "runtime/host/WindowHost.h"
#include "social/LikePopup.h"
#include "social/SocialPopupCommands.h"
#include "social/leads/NewCollectLeadsPopup.h"
#include "store/StoreCommands.h"
#include "store/rewards/LevelUpPopupSection.h"
#include "store/shop/PromotionBuyCoinsBestPopup.h"
#include "store/shop/PromotionBuyCoinsPopup.h"
#include "support/Views.h"
#include "ui/containers/ControllerContainerStack.h"
#include "ui/navigation/NavigationCommands.h"
#include "ui/popups/PopupManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <ctime>
#include <fmt/format.h>

namespace vq {
namespace {

using Step = std::function<void()>;

/// A figure of the kernel's about this process.
double megabytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.simplified().split(' ').at(1).toDouble() / 1024;
    }
    throw Error("The size of the process is not known");
}

template <class Command, class... Arguments>
Step command(Arguments... arguments) {
    return [=] { make<Command>(arguments...); };
}

template <class Popup>
Step popup() {
    return [] { openPopup(make<Popup>()); };
}

void showLevelUp() {
    const auto level = EvolutionModel::instance().getEvolutionByLevelId(5);
    openPopup(make<LevelUpPopupSection>(level, Task{}, TutorialMode::No), Capture::Yes);
}

void showBigWin() {
    openPopup(make<BigWinAnimation>(Value::record({{"type", 100}, {"amount", 2200}})));
}

std::vector<Step> everyScreen() {
    // Each world with one of its boards: speed, long term, pair race, up/down.
    constexpr std::pair<int, int> BOARDS[] = {{2, 2}, {1, 6}, {3, 25}, {5, 18}};
    std::vector<Step> steps{
        command<LocalActionShowBuyCoinsPopup>(),
        command<LocalActionShowBuyLeveragePopup>(),
        command<LocalActionShowPortfolio>(),
        command<LocalActionShowLeaderboard>(),
        command<LocalActionShowInviteFriends>(),
        command<LocalActionShowSelectGiftsPopup>(),
        command<LocalActionShowReceivedGifts>(),
        command<JSActionShowAdv>(),
        popup<PromotionBuyCoinsPopup>(),
        popup<PromotionBuyCoinsBestPopup>(),
        popup<LikePopup>(),
        popup<NewCollectLeadsPopup>(),
        popup<NeedToConnectPopup>(),
    };
    for (const auto& [world, category] : BOARDS) {
        steps.push_back(command<LocalActionNavigateToWorldsSection>());
        steps.push_back(command<LocalActionNavigateToCategoriesSection>(world));
        steps.push_back(command<LocalActionNavigateToGameBoard>(category));
    }
    steps.insert(steps.end(), {showLevelUp, showBigWin});
    return steps;
}

class Visitor {
public:
    /// Percent of one core, all threads together.
    double idleInLobby() {
        constexpr Seconds WATCHED{8};
        awaitLobby();
        closePopups();
        wait(1s);
        const std::clock_t start = std::clock();
        wait(WATCHED);
        return 100.0 * (std::clock() - start) / CLOCKS_PER_SEC / WATCHED.count();
    }

    /// The most megabytes that were ever resident.
    double visitEveryScreen() {
        awaitLobby();
        for (const Step& step : everyScreen()) {
            run(PopupManager::clear);
            run(step);
            wait(600ms);
            await([] { return !Shell::gameScreen()->isNavigating(); });
        }
        return megabytes("VmHWM");
    }

    /// By how many percent the resident size grew. Going to the background logs out, and coming back logs in.
    double logInOften() {
        constexpr int FIRST_WEIGHED = 5;
        constexpr int LAST = 50;
        double before = 0;
        awaitLobby();
        for (int login = 2; login <= LAST; ++login) {
            await(Shell::needDeactivate);
            run([this] { m_host.setInBackground(true); });
            await([] { return !Shell::gameScreen(); });
            run([this] { m_host.setInBackground(false); });
            awaitLobby();
            if (login == FIRST_WEIGHED)
                before = megabytesInLobby();
        }
        return 100 * (megabytesInLobby() / before - 1);
    }

private:
    void run(const Step& step) { m_host.realTime().runTurn(step); }

    void wait(Milliseconds time) {
        m_host.realTime().runUntil([] { return false; }, time);
    }

    /// The game's own pauses go by quickly meanwhile.
    void await(const std::function<bool()>& condition) {
        const QDeadlineTimer deadline(20s);
        while (!m_host.realTime().runUntil(condition, 5ms)) {
            if (deadline.hasExpired())
                throw Error(fmt::format("The game stands still at: {}", fmt::join(shownTexts(m_host.stage()), " | ")));
            m_host.realTime().skip(100ms);
        }
    }

    void awaitLobby() {
        await([this] {
            return Shell::gameScreen() && !find<VelquistBackground>(m_host.stage()) &&
                   !Velquist::instance()->sectionStack()->isBusy();
        });
    }

    /// Closes the offers that greet a player.
    void closePopups() {
        do {
            run(PopupManager::clear);
            wait(1500ms);
        } while (PopupManager::count() > 0);
    }

    double megabytesInLobby() {
        awaitLobby();
        wait(500ms);
        return megabytes("VmRSS");
    }

    WindowHost& m_host = dynamic_cast<WindowHost&>(Host::current());
};

void visit() {
    const std::map<QString, double (Visitor::*)()> scripts{
        {"idle", &Visitor::idleInLobby}, {"screens", &Visitor::visitEveryScreen}, {"logins", &Visitor::logInOften}};
    loop().setExceptionHandler(detached([](const std::exception& error) { qFatal("%s", error.what()); }));
    loop().runGuarded([&] { fmt::print("{}\n", (Visitor().*scripts.at(qEnvironmentVariable("VELQUIST_VISIT")))()); });
    QCoreApplication::quit();
}

/// Waits until the game has finished starting and runs its event loop.
void visitWhenRunning() {
    QTimer::singleShot(50ms, QThread::currentThread()->loopLevel() > 0 ? visit : visitWhenRunning);
}

void scheduleVisit() {
    QMetaObject::invokeMethod(qApp, visitWhenRunning, Qt::QueuedConnection);
}

Q_COREAPP_STARTUP_FUNCTION(scheduleVisit)

} // namespace
} // namespace vq
