/*
 * Lets two connections to one database file count up the same number from two threads, and checks
 * that transactions make them take turns.
 */
#include "standin/server/rules/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace vq::standin {
namespace {

TEST(StandinDatabase, TwoProgramsOnOneFileWaitForEachOtherAndLoseNothing) {
    constexpr int COINS_EACH = 50;
    const QTemporaryDir folder;
    const std::string path = folder.filePath("shared.sqlite").toStdString();
    Database first(path);
    Database second(path);
    first.run("CREATE TABLE purse AS SELECT 0 AS coins");

    const auto earn = [](Database& database) {
        for (int count = 0; count < COINS_EACH; ++count) {
            // Must open before the read. Otherwise both could read 7 and both write 8, and one
            // coin would be lost.
            Transaction transaction(database);
            const int64_t coins = database.run("SELECT coins FROM purse")[0][0].whole();
            std::this_thread::yield();
            database.run("UPDATE purse SET coins = ?", {coins + 1});
            transaction.commit();
        }
    };
    {
        // The thread joins at the closing brace, so both loops are done before the total is read.
        const std::jthread other([&] { EXPECT_NO_THROW(earn(second)); });
        EXPECT_NO_THROW(earn(first));
    }
    EXPECT_EQ(first.run("SELECT coins FROM purse")[0][0].whole(), 2 * COINS_EACH);
}

} // namespace
} // namespace vq::standin
