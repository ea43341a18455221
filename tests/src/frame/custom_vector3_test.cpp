/*
 * Checks how CustomVector3 converts to and from JSON, text and Vector3.
 */
#include "frame/core/custom_vector3.h"

#include "platform/json/json.h"

#include <gtest/gtest.h>

using namespace Quendra;

TEST(CustomVector3, JsonUsesXYZKeysAndRoundTrips) {
    const CustomVector3 v(1.5f, -0.25f, 3);
    const std::string text = Json::Write(v);
    EXPECT_EQ(text, R"({"X":1.5,"Y":-0.25,"Z":3.0})");
    // The whole number 2 is accepted for a float; a string in its place gives a failed result.
    const auto read = Json::Read<CustomVector3>(R"({"X":0.1,"Y":2,"Z":-7.5})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().ToVector3(), Vector3(0.1f, 2, -7.5f));
    EXPECT_FALSE(Json::Read<CustomVector3>(R"({"X":"left"})").Ok());
}

TEST(CustomVector3, TextFormAndEngineVector) {
    EXPECT_EQ(CustomVector3(1, 0.5f, -2).ToString(), "(1, 0.5, -2)");
    // Small values take an exponent with a capital E and two digits.
    EXPECT_EQ(CustomVector3(0.1f, 100000, 1e-7f).ToString(), "(0.1, 100000, 1E-07)");
    EXPECT_EQ(CustomVector3::FromVector3({4, 5, 6}).ToVector3(), Vector3(4, 5, 6));
}
