/*
 * Plays seeds at random, either one in this process or a range in child processes. The parent
 * starts this same program once per seed with --seed, and worker threads share out the range. A
 * child reports through its exit code and marked lines of output, which the parent tallies under a
 * lock and prints once the workers are done.
 */
#include "runtime/host/Options.h"
#include "tools/monkey/Monkey.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace vq;

// Real time, not simulated. A child still running after it counts as hung, and QProcess kills it
// when playSeed returns.
constexpr int SEED_LIMIT_MS = 20 * 60 * 1000;

/// Names the kind of each failure on a line of its own, for the tally of many seeds.
class FailureKinds : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed())
            fmt::print("{}{}\n", Monkey::FAILED, Monkey::kindOfFailure(result.message()));
    }
};

int playInThisProcess(int seed, char** argv) {
    // With a count of 1, neither GoogleTest nor Qt sees this program's own options.
    int argumentCount = 1;
    testing::InitGoogleTest(&argumentCount, argv);
    testing::RegisterTest("Monkey", std::to_string(seed).c_str(), nullptr, nullptr, __FILE__, __LINE__,
                          [seed] { return new Monkey(seed); });
    testing::UnitTest::GetInstance()->listeners().Append(new FailureKinds);
    // Must come before the application object, which picks its platform plugin as it is built. The
    // offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argumentCount, argv);
    return RUN_ALL_TESTS();
}

/// Plays each seed in a process of its own, so that a crash costs one seed and nothing carries over to the next.
class Troop {
public:
    int play(int first, int last, int jobs) {
        // Read once, before the workers: Qt's first read of it is not safe from several threads at once.
        m_program = QCoreApplication::applicationFilePath();
        // Each worker draws its next seed in one atomic step, so no seed is played twice. With
        // seeds 1-8 and three jobs, the workers take 1, 2 and 3, and whichever ends first takes 4.
        std::atomic<int> next = first;
        std::vector<std::jthread> workers;
        while (std::ssize(workers) < jobs)
            workers.emplace_back([&] {
                for (int seed = next++; seed <= last; seed = next++)
                    playSeed(seed);
            });
        // Destroying the threads joins them, which is why the tallies below can be read without
        // the mutex.
        workers.clear();

        for (const auto& [name, seeds] : m_reached)
            fmt::print("{:5} seeds reached {}\n", seeds, name);
        if (!m_failures.empty())
            fmt::print("Failures by kind, each seed counted once a kind:\n");
        for (const auto& [kind, seeds] : m_failures)
            fmt::print("{:5} seeds: {}\n", seeds, kind);
        fmt::print("{} passed, {} failed\n", m_passed, m_failed);
        // The leak check at exit ends the process without flushing.
        std::fflush(stdout);
        return m_failed == 0 ? 0 : 1;
    }

private:
    void playSeed(int seed) {
        QStringList arguments{"--seed", QString::number(seed)};
        if (!HeadlessTest::pictureFolder.empty())
            arguments << "--pictures" << HeadlessTest::pictureFolder.c_str();
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(m_program, arguments);
        const bool hasEnded = process.waitForFinished(SEED_LIMIT_MS);
        const bool hasPassed = hasEnded && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;

        // Held to the end, so that the reports of two seeds can't mix.
        const std::scoped_lock lock(m_mutex);
        std::string report;
        std::set<std::string> kinds;
        // canReadLine holds only for a complete line, so chopped(1) takes off just the newline.
        while (process.canReadLine()) {
            const std::string line = process.readLine().chopped(1).toStdString();
            if (line.starts_with(Monkey::REACHED))
                ++m_reached[line.substr(std::string_view(Monkey::REACHED).size())];
            else if (line.starts_with(Monkey::FAILED))
                kinds.insert(line.substr(std::string_view(Monkey::FAILED).size()));
            else if (!line.empty() && !line.starts_with('['))
                report += "    " + line + '\n';
        }
        // Exit status and code mean something only once the child has ended, so that is asked
        // first. The last case gives a kind to a non-zero exit without a marked failure line.
        if (!hasEnded)
            kinds.insert("The seed hung");
        else if (process.exitStatus() != QProcess::NormalExit)
            kinds.insert("The seed crashed");
        else if (!hasPassed && kinds.empty())
            kinds.insert("The seed failed with no failure of its own");
        for (const std::string& kind : kinds)
            ++m_failures[kind];
        ++(hasPassed ? m_passed : m_failed);
        if (!hasPassed)
            fmt::print("Seed {0} {1}; replay it with --seed {0}\n{2}", seed, hasEnded ? "failed" : "hung", report);
        std::fflush(stdout);
    }

    QString m_program;
    std::mutex m_mutex;
    std::map<std::string, int> m_reached;
    /// How many seeds failed with each kind of failure.
    std::map<std::string, int> m_failures;
    int m_passed = 0;
    int m_failed = 0;
};

} // namespace

int main(int argc, char** argv) {
    int first = 1;
    int last = 8;
    int onlySeed = -1;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    Options options("velquist-monkey", "Plays the whole game at random over a bad line, ten simulated minutes a seed.");
    options.add("--seeds", "A-B", "the seeds to play (1-8)", [&](const std::string& range) {
        // The trailing %c catches leftovers: "1-8" gives 2 matches, but "1-8x" gives 3 and is
        // refused. Eight characters at most keep each number within an int.
        char rest = 0;
        return std::sscanf(range.c_str(), "%8d-%8d%c", &first, &last, &rest) == 2 && first >= 0 && first <= last;
    });
    options.addNumber("--seed", "replay one seed in this process", onlySeed, 0, 99'999'999);
    options.addNumber("--jobs", "how many seeds to play at once", jobs, 1, 256);
    options.add("--pictures", "DIR", "keep pictures of where a seed was stuck", [](const std::string& folder) {
        return QDir().mkpath((HeadlessTest::pictureFolder = folder).c_str());
    });
    if (const auto exitCode = options.parse(argc, argv))
        return *exitCode;

    if (onlySeed >= 0)
        return playInThisProcess(onlySeed, argv);
    // Comes after the single-seed branch, which builds its own application object, as Qt allows
    // one at a time. Troop needs it to find the program's path.
    const QCoreApplication application(argc, argv);
    return Troop().play(first, last, jobs);
}
