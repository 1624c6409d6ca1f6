#include "runtime/host/Options.h"
#include "runtime/storage/LocalStore.h"
#include "support/HeadlessTest.h"

#include <QFile>
#include <QTemporaryDir>

namespace vq {
namespace {

using Hosting = HeadlessTest;

TEST_F(Hosting, AStoreLastsAcrossRunsIsPrivateAndBearsDamage) {
    const QTemporaryDir home;
    const auto restart = [&] {
        restartProcess();
        LocalStore::setFolder(home.filePath("data").toStdString());
    };
    restart();
    LocalStore("options").set("volume", 0.5);
    restart();
    EXPECT_EQ(LocalStore("options").get("volume"), Value(0.5));

    QFile file(home.filePath("data/options.json"));
    EXPECT_FALSE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(file.resize(4));
    restart();
    EXPECT_TRUE(LocalStore("options").get("volume").isNull());
    EXPECT_THAT(debugLines, testing::ElementsAre(testing::HasSubstr("damaged")));
    EXPECT_THROW(LocalStore("../options"), Error);
}

TEST_F(Hosting, OnlyWebLinksAreOpened) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://example.org/?a=b"})
        host().openLink(url);
    EXPECT_THAT(host().openedLinks(), testing::ElementsAre("https://example.org/?a=b"));
}

TEST(CommandLine, AWrongOptionGetsOneLineAndExitCode2) {
    int level = 3;
    Options options("game", "");
    options.addNumber("--level", "", level, 0, 3);
    const auto parse = [&](std::vector<const char*> words) {
        words.insert(words.begin(), "game");
        return options.parse(static_cast<int>(words.size()), words.data());
    };
    EXPECT_EQ(parse({"--level", "1"}), std::nullopt);
    EXPECT_EQ(level, 1);
    for (const auto& words : {std::vector{"--level"}, {"--level", "4"}, {"--level", "x"}, {"--what"}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(parse(words), 2);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
    }
}

} // namespace
} // namespace vq
