#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "content/visuals/game_sounds.h"
#include "content/visuals/procedural_textures.h"
#include "src/web/web_api_connection.h"
#include "tests/src/frame/console_capture.h"

using namespace Quendra;

// Every clip the game plays comes from its shipped file: mono 16-bit at 22.05 kHz, short (the lobby loop
// aside), audible, within range, fading out so it ends or loops without a click; the set stays small.
TEST(GameSounds, EveryClipTheGamePlaysLoadsFromItsShippedFile) {
    namespace fs = std::filesystem;
    std::set<std::string> files;
    uintmax_t bytes = 0;
    for (const auto& entry : fs::directory_iterator(GameSounds::Folder())) {
        files.insert(entry.path().stem().string());
        bytes += entry.file_size();
    }
    EXPECT_LT(bytes, 1'500'000u);
    for (std::string_view name : GameSounds::Names()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(files.erase(std::string(name)), 1u); // its own file
        std::ifstream in(GameSounds::Folder() + "/" + std::string(name) + ".wav", std::ios::binary);
        char header[36] = {};
        in.read(header, sizeof header);
        uint16_t channels = 0, bits = 0;
        uint32_t rate = 0;
        std::memcpy(&channels, header + 22, 2);
        std::memcpy(&rate, header + 24, 4);
        std::memcpy(&bits, header + 34, 2);
        EXPECT_EQ(std::string(header + 8, 4), "WAVE");
        EXPECT_EQ(channels, 1);
        EXPECT_EQ(rate, 22050u);
        EXPECT_EQ(bits, 16);

        const AudioClipPtr clip = GameSounds::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_GT(clip->Length(), 0.02f);
        EXPECT_LE(clip->Length(), name == "LobbyMusic" ? 10.0f : 1.5f);
        float peak = 0;
        for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_NEAR(clip->Samples().back(), 0.0f, 0.02f);
        EXPECT_EQ(GameSounds::Get(name), clip); // read once
    }
    EXPECT_TRUE(files.empty()) << "a file no sound uses: " << *files.begin();
    EXPECT_EQ(GameSounds::Get("NoSuchSound"), nullptr);
}

// A missing or malformed file is logged once and leaves that sound silent; the others still load.
TEST(GameSounds, ABrokenFileIsLoggedAndThatSoundIsSilent) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quendra_sounds_" + std::to_string(::getpid()));
    fs::create_directories(folder / "Sounds");
    fs::copy_file(GameSounds::Folder() + "/CueHit.wav", folder / "Sounds/CueHit.wav");
    std::ofstream(folder / "Sounds/CushionHit.wav") << "RIFF0000WAVEfmt nonsense";
    std::ofstream(folder / "Sounds/Win.wav"); // empty
    WebApiConnection::ResourcesFolderOverride = folder.string();
    ConsoleCapture log;
    EXPECT_TRUE(GameSounds::Get("CueHit"));
    for (const char* name : {"CushionHit", "Win", "BallHitBall"}) { // malformed, empty, missing
        EXPECT_EQ(GameSounds::Get(name), nullptr) << name;
        EXPECT_EQ(GameSounds::Get(name), nullptr) << name;
    }
    WebApiConnection::ResourcesFolderOverride.clear();
    fs::remove_all(folder);
    std::vector<std::string> errors;
    for (const auto& [level, line] : log.Lines())
        if (level == Console::Level::Error) errors.push_back(line);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("CushionHit"), std::string::npos);
    EXPECT_NE(errors[1].find("Win"), std::string::npos);
    EXPECT_NE(errors[2].find("BallHitBall"), std::string::npos);
    EXPECT_NE(errors[2].find("silent"), std::string::npos);
    EXPECT_TRUE(GameSounds::Get("CushionHit")); // the shipped folder again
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
