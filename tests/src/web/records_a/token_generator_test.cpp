/*
 * Checks that a token is the SHA-1 of a text with a secret salt appended, written as hyphenated
 * uppercase hex. The salt comes either from the constructor or from a configuration, and a refused
 * configuration must leave the earlier one in use. Text is reduced to ASCII before hashing, so the
 * number of characters, not bytes, decides the result.
 */
#include "frame/settings/quick_config.h"
#include "web/token_generator.h"

#include <gtest/gtest.h>

#include <regex>

using QuendraService::TokenGenerator;

namespace {
constexpr const char* kSalt = "0123456789ABCDEFGHI";
}

TEST(TokenGenerator, HashesTheTextWithTheSaltAppended) {
    // Expected values: SHA-1 of text + salt from an independent implementation.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "86-93-27-A5-65-EF-A4-1C-D7-0B-6A-6E-6D-51-48-CE-05-4B-EF-D4"},
        {"abc", "6F-01-B9-3C-DD-F1-42-02-B2-7F-24-C8-49-F2-1F-54-0A-F2-8B-15"},
        {"Practice23user-42scene-hash", "37-55-F9-13-0E-1D-4E-A7-89-69-75-80-29-B4-D1-6C-BE-AD-30-B5"},
    };
    TokenGenerator generator(kSalt);
    // SHA-1 gives 20 bytes, so 19 pairs with a hyphen and a last pair without one, 59 characters
    // in all.
    const std::regex shape("([0-9A-F]{2}-){19}[0-9A-F]{2}");
    for (const auto& [text, hash] : vectors) {
        const std::string token = generator.GenerateSha1(text);
        EXPECT_EQ(token, hash) << text;
        EXPECT_TRUE(std::regex_match(token, shape)) << token;
    }
}

TEST(TokenGenerator, EachCharacterOutsideAsciiCountsAsAQuestionMark) {
    TokenGenerator generator(kSalt);
    // This is the hash for a question mark and an x; the two bytes of the accented letter and the
    // four of the emoji must each shrink to a single question mark to match it.
    const std::string expected = "CB-87-FA-F2-90-38-EA-67-47-60-6B-E3-FB-A3-A8-71-4A-7A-E7-FD";
    EXPECT_EQ(generator.GenerateSha1("?x"), expected);
    EXPECT_EQ(generator.GenerateSha1("\xC3\xBCx"), expected);         // ü
    EXPECT_EQ(generator.GenerateSha1("\xF0\x9F\x8E\xB1x"), expected); // an emoji is one character
    EXPECT_EQ(generator.GenerateSha1("\xFFx"), expected);             // a stray byte
}

TEST(TokenGenerator, TakesItsSaltFromTheConfiguration) {
    TokenGenerator generator;
    Quendra::QuickConfig good;
    good.ReadConfigFromText(std::string("TokenSecret = ") + kSalt + "\n");
    ASSERT_TRUE(generator.Configure(good));
    EXPECT_EQ(generator.GenerateSha1("abc"), "6F-01-B9-3C-DD-F1-42-02-B2-7F-24-C8-49-F2-1F-54-0A-F2-8B-15");

    // The three refusals are a missing key, a salt that is too short, and one that has as many
    // characters as the accepted salt but ends outside ASCII.
    for (const char* bad : {"Other = x\n", "TokenSecret = short\n", "TokenSecret = 0123456789ABCDEFGH\xC3\xBC\n"}) {
        Quendra::QuickConfig config;
        config.ReadConfigFromText(bad);
        EXPECT_FALSE(generator.Configure(config)) << bad;
    }
    // A refused value leaves the salt as it was.
    EXPECT_EQ(generator.GenerateSha1("abc"), "6F-01-B9-3C-DD-F1-42-02-B2-7F-24-C8-49-F2-1F-54-0A-F2-8B-15");

    // The shipped configuration carries a usable salt and the realtime token.
    const Quendra::QuickConfig shipped(QUENDRA_SOURCE_DIR
                                       "/content/resources/Config/Tessam/Zuhmel/ProductionWebConfig.txt");
    EXPECT_TRUE(TokenGenerator::Instance().Configure(shipped));
    EXPECT_TRUE(shipped.GetConfig("AuthToken").has_value());
}
