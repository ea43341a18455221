#include <gtest/gtest.h>

#include <cmath>

#include "content/visuals/game_sounds.h"
#include "content/visuals/procedural_textures.h"

using namespace Quendra;

TEST(GameSounds, EveryEffectAndInterfaceSoundIsAShortAudibleClip) {
    const char* names[] = {"BallHitBall", "BallPocketed", "CueHit", "CushionHit", "ClothPocketed", "Info", "ButtonClick",
                           "MenuClick", "GetReady", "Win", "Lose", "YouAreBreaking", "MouseOver", "TurnWarning", "TimeRunOut"};
    // The effects, the interface sounds, the energy blade's seven, the turn timer's two and the lobby's music loop.
    EXPECT_EQ(GameSounds::Names().size(), 5u + 23u + 7u + 2u + 1u);
    for (const char* name : names) {
        const AudioClipPtr clip = GameSounds::Get(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_LE(clip->Length(), 1.5f) << name;
        float peak = 0;
        for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_NEAR(clip->Samples().back(), 0.0f, 0.02f) << name; // ends without a click
    }
    const AudioClipPtr music = GameSounds::Get("LobbyMusic");
    ASSERT_TRUE(music);
    EXPECT_GE(music->Length(), 4.0f);
    float peak = 0;
    for (float s : music->Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 1.0f);
    EXPECT_NEAR(music->Samples().back(), 0.0f, 0.02f); // loops without a click
    EXPECT_EQ(GameSounds::Get("NoSuchSound"), nullptr);
    EXPECT_EQ(GameSounds::Get("CueHit"), GameSounds::Get("CueHit")); // made once
}

TEST(ProceduralTextures, StripedAndNumberedBallMaps) {
    TableBall nine{"Ball9", {}, Color::FromBytes(247, 196, 0), 9, true};
    const TexturePtr map = ProceduralTextures::Ball(nine, 128);
    auto isWhite = [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.85f; };
    // Poles white on a striped ball, the band in the ball's colour at the sides (u = 0.25 faces +x).
    EXPECT_TRUE(isWhite(map->GetPixelBilinear(0.25f, 0.98f)));
    EXPECT_TRUE(isWhite(map->GetPixelBilinear(0.25f, 0.02f)));
    const Color band = map->GetPixelBilinear(0.25f, 0.5f);
    EXPECT_GT(band.r, 0.8f);
    EXPECT_LT(band.b, 0.2f);
    // The number's disc faces +z (u = 0) and -z (u = 0.5): white round dark digits.
    int dark = 0, white = 0;
    for (float du = -0.04f; du <= 0.04f; du += 0.01f)
        for (float dv = -0.08f; dv <= 0.08f; dv += 0.02f) {
            const Color c = map->GetPixelBilinear(0.5f + du, 0.5f + dv);
            dark += c.r < 0.3f;
            white += isWhite(c);
        }
    EXPECT_GT(dark, 2);
    EXPECT_GT(white, 10);
}
