/*
 * Checks what the configuration and logging code gives back. Sources and served files feed the one
 * shared Config, which the cases read back by key or through its dump. The loader cases serve a
 * reply, run a loader on it and compare which callback fired; the logging cases set level and
 * limits and compare the lines written.
 */
#include "core/config/Config.h"
#include "core/Logger.h"
#include "core/config/AdvLoader.h"
#include "core/config/EnvParamsLoader.h"
#include "runtime/base/Loop.h"
#include "support/ScriptedTest.h"

namespace vq {

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;

class Settings : public ScriptedTest {
protected:
    // Both callbacks append to one string, so the result also tells how often they ran: a loader
    // that reported twice would give successsuccess, and a silent one an empty string.
    template <class Loader>
    std::string load(const std::string& path, HttpReply reply) {
        std::string outcome;
        serve("/folder/" + path, reply);
        make<Loader>("http://files.test/folder/", detached([&] { outcome += "success"; }),
                     detached([&] { outcome += "error"; }));
        settle();
        return outcome;
    }

    std::string loadEnvironment(const std::string& text) {
        return load<EnvParamsLoader>("fbcanvas/env/env.js", {.body = text});
    }

    Config& config = Config::Instance();
};

TEST_F(Settings, WhatCountsAsFalseReadsAsTheDefault) {
    config.addSource(json(R"({"zero":0,"empty":"","off":false,"text":"0","list":[],"a":1,"b":"1","c":true})"));
    for (const char* key : {"zero", "empty", "off", "missing"})
        EXPECT_EQ(config.getValueFor(key, 1), 1) << key;
    // The text 0 and an empty list are kept as values, although the number 0 falls back to the
    // default. isOn differs: it takes the text 0 as off and the text 1 as on.
    EXPECT_EQ(config.getValueFor("text", 1), "0");
    EXPECT_EQ(config.getValueFor("list", 1), Value::list());
    EXPECT_TRUE(config.isOn("a") && config.isOn("b") && config.isOn("c"));
    EXPECT_FALSE(config.isOn("zero") || config.isOn("text") || config.isOn("missing"));
}

TEST_F(Settings, ALaterSourceWinsUnlessOverrideIsOff) {
    config.addSource(json(R"({"LOG":1,"kept":1,"unset":null,"token":"t"})"));
    config.addSource(json(R"({"LOG":0})"));
    config.setOverride(false);
    // With override off a source fills gaps only: LOG stays 0, while unset, null so far, becomes
    // 2.
    config.addSource(json(R"({"LOG":5,"unset":2})"));
    EXPECT_EQ(config.dump(),
              "*************config dump***************\n\nLOG = 0\nkept = 1\nunset = 2\n\n" + std::string(39, '*'));
}

TEST_F(Settings, TheEnvironmentFileIsReadAsARecordAndNothingElse) {
    config.addValue("LOCALE", "fr_FR");
    for (const char* text : {"var ENV={\"LOCALE\":\"x\"};", "var ENV=[1]", "var ENV={LOCALE:alert(1)}", ""})
        EXPECT_EQ(loadEnvironment(text), "error") << text;
    EXPECT_EQ(load<EnvParamsLoader>("fbcanvas/env/env.js", {.status = 404}), "error");
    EXPECT_EQ(config.getValueFor("LOCALE"), "fr_FR");

    // Line breaks and tabs are dropped even inside a string, where JSON refuses them raw, so the
    // two halves join to en_US.
    EXPECT_EQ(loadEnvironment("var ENV={\r\n\t\"LOCALE\": \"en_\nUS\"\n}\n"), "success");
    EXPECT_EQ(config.getValueFor("LOCALE"), "en_US");
}

TEST_F(Settings, AnAdvertListThatDoesNotParseLeavesTheEarlierOne) {
    EXPECT_EQ(load<AdvLoader>("adv/adv.js", {.body = "[{\"CONTENT\":\"a\r\n\tb\"}]"}), "success");
    EXPECT_EQ(load<AdvLoader>("adv/adv.js", {.body = "[{"}), "success");
    EXPECT_EQ(load<AdvLoader>("adv/adv.js", {.status = 500}), "error");
    EXPECT_EQ(config.getValueFor("ADVS")[0]["CONTENT"], "ab");
    EXPECT_TRUE(logged("ADV JSON PARSE ERROR > [json.exception.parse_error.101] parse error at line 1, column 3"));
}

using Logging = HeadlessTest;

TEST_F(Logging, WritesStampedLinesFromItsLevelUp) {
    advance(9005ms);
    Logger::warn("dropped");
    Logger::error("x");
    Logger::setLogLevel(Logger::DEBUG);
    Logger::debug("x", "T");
    Logger::setActive(false);
    Logger::error("dropped");
    EXPECT_THAT(debugLines,
                ElementsAre(MatchesRegex(R"([0-9]{2}:[0-9]{2}:09:005 \[ERROR\] x)"), EndsWith(" [DEBUG] [T] x")));
}

TEST_F(Logging, CutsLongLinesBetweenCharacters) {
    // Stamp, level and spaces take 21 characters, so three é fill the limit of 24 and a fourth is
    // cut. Counted in UTF-8 bytes, where é takes two, the first line would be cut too.
    Logger::setMaxLogLineLength(24);
    Logger::error("ééé");
    Logger::error("éééé");
    EXPECT_THAT(debugLines, ElementsAre(EndsWith("] ééé"), EndsWith("] ééé... (and more)")));
}

} // namespace

} // namespace vq
