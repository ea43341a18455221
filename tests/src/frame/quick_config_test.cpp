/*
 * Pins down the two ways QuickConfig reads its key and value lines, then checks the shipped web
 * configuration. Text given to ReadConfigFromText is read to the end, with bad lines logged and
 * passed over. A file named in the constructor is read up to its first bad line, and the entries
 * before that line are kept. A repeated key is a bad line in both forms, so it costs one line in
 * the first and the rest of the file in the second.
 */
#include "console_capture.h"
#include "frame/settings/quick_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace Quendra;

// Only the first equals sign splits, so the Query line yields "a=b=" once its outer spaces are
// trimmed. An empty value is still an entry, unlike a missing key, which gives nullopt, and keys
// that differ in case are separate.
TEST(QuickConfig, TextFormTrimsSkipsCommentsAndKeepsEqualsInValues) {
    QuickConfig config;
    config.ReadConfigFromText(
        "\xEF\xBB\xBF"
        "Host = http://127.0.0.1/\r\n"
        "   // Host = commented\n"
        "\n"
        "\t Query =a=b= \r\n"
        "Empty=\n"
        "case = lower\n"
        "Case = upper");
    EXPECT_EQ(config.GetConfig("Host"), "http://127.0.0.1/");
    EXPECT_EQ(config.GetConfig("Query"), "a=b=");
    EXPECT_EQ(config.GetConfig("Empty"), "");
    EXPECT_EQ(config.GetConfig("case"), "lower");
    EXPECT_EQ(config.GetConfig("Case"), "upper");
    EXPECT_EQ(config.GetConfig("Missing"), std::nullopt);
    EXPECT_EQ(config.GetConfig("// Host"), std::nullopt);
}

TEST(QuickConfig, TextFormLogsAndSkipsBadLines) {
    ConsoleCapture console;
    QuickConfig config;
    // Three of the five lines are bad: one without an equals sign, one without a key and the
    // second A. The first value of A stays, whereas in a language file the last one wins.
    config.ReadConfigFromText("A=1\nsecret-salt-without-equals\n= no key\nA=2\nB=3");
    EXPECT_EQ(config.GetConfig("A"), "1");
    EXPECT_EQ(config.GetConfig("B"), "3");
    const auto lines = console.Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The log names a bad line by its number, counted from 1, and must not quote its content,
    // which the loop below checks.
    EXPECT_NE(lines[0].second.find("line 2"), std::string::npos);
    for (const auto& [level, text] : lines) EXPECT_EQ(text.find("secret-salt"), std::string::npos) << text;
}

TEST(QuickConfig, FileFormStopsAtTheFirstBadLine) {
    const auto path = std::filesystem::temp_directory_path() / ("quickconfig-" + std::to_string(getpid()) + ".txt");
    // The first file breaks at a line without an equals sign, the second at a repeated key; in
    // both, C comes after the break and is lost.
    const struct {
        const char* text;
        const char* lastKept;
        const char* firstLost;
    } cases[] = {
        {"A=1\r\nB = 2\r\nbroken\r\nC=3\r\n", "B", "C"},
        {"A=1\nB=2\nA=9\nC=3\n", "B", "C"},
    };
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        ConsoleCapture console;
        QuickConfig config(path.string());
        EXPECT_EQ(config.GetConfig("A"), "1");
        EXPECT_TRUE(config.GetConfig(c.lastKept).has_value());
        EXPECT_FALSE(config.GetConfig(c.firstLost).has_value());
        ASSERT_EQ(console.Lines().size(), 1u);
        EXPECT_EQ(console.Lines()[0].first, Console::Level::Error);
    }
    std::filesystem::remove(path);
    ConsoleCapture console;
    // The file has just been removed, so this covers a missing file: one line is logged and the
    // constructor still completes.
    QuickConfig missing(path.string());
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST(QuickConfig, ShippedConfigurationHasEveryKeyAndLocalHosts) {
    // QUENDRA_SOURCE_DIR has to be a string literal, because it is joined to the path beside it at
    // compile time.
    const std::string root = QUENDRA_SOURCE_DIR "/content/resources/";
    ConsoleCapture console;
    QuickConfig config(root + "Config/Tessam/Zuhmel/ProductionWebConfig.txt");
    EXPECT_TRUE(console.Lines().empty());
    for (const char* key :
         {"BuildName", "Host", "ContentHost", "CrossDomainHost", "AppId", "AppLink", "AppName", "WebTrackingId",
          "MobileTrackingId", "SimulatedUserId", "OneSignalAppId", "GoogleProjectId", "BundleName", "SessionTimeout"})
        EXPECT_TRUE(config.GetConfig(key).has_value()) << key;
    for (const char* host : {"Host", "ContentHost", "CrossDomainHost"})
        EXPECT_EQ(config.GetConfig(host).value_or("").rfind("http://127.0.0.1:", 0), 0u) << host;
    EXPECT_EQ(config.GetConfig("Host").value_or("").back(), '/');
    std::ifstream version(root + "Version.txt");
    std::string text;
    std::getline(version, text);
    EXPECT_EQ(text, "1.34");
}
