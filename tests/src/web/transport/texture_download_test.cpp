/*
 * Downloads pictures through the web connection from a local peer that serves files out of a
 * temporary folder, and follows them through the two caches. A picture fetched once is held in
 * memory by the asset manager beside the connection and stored on disk under a hashed key, so
 * later requests cause no traffic. Failed downloads hand over the caller's default texture, or
 * null without one, and store nothing. Frames must be stepped for network and disk results to
 * arrive, whereas a picture already in memory is handed over within the call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include "frame/assets/korvel_asset_manager.h"
#include "platform/core/console.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/texture.h"
#include "platform/storage/settings_store.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using namespace std::chrono_literals;

// Pictures from a content-host peer through the web connection, with a disk cache in a fresh folder.
struct TextureDownloadTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::unique_ptr<WebPeer> peer;
    WebApiConnection* web = nullptr;
    std::filesystem::path root, cacheFolder;
    std::string png;
    std::shared_ptr<Texture> fallback = Texture::Create(1, 1);

    void SetUp() override {
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        // The peer's port is part of the name, which keeps test processes running side by side out
        // of each other's folders.
        root = std::filesystem::temp_directory_path() / ("quendra_textures_" + std::to_string(peer->Port()));
        // Only named here, not created: the failure test relies on this folder staying absent
        // until something is cached.
        cacheFolder = root / "persistent";
        std::filesystem::create_directories(root / "content" / "images" / "flags" / "circle");
        // The encoded bytes are kept in `png` so that the cached file can later be compared with
        // them byte for byte.
        const auto bytes = Texture::Create(3, 2, Color32{10, 200, 30, 255})->EncodeToPng();
        png.assign(bytes.begin(), bytes.end());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the peer serves it.
        std::ofstream(root / "content" / "images" / "flags" / "circle" / "new zealand.png", std::ios::binary) << png;
        std::ofstream(root / "content" / "images" / "broken.png", std::ios::binary) << "not a picture";
        peer->ServeFiles(root / "content");
        web = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        web->ContentHost = peer->BaseUrl();
        // Assets() adds the manager now if it is missing, so the cache path is in place before the
        // first download uses it.
        Assets().PersistentDataPath = cacheFolder;
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // The sibling component the web connection takes on first use.
    KorvelAssetManager& Assets() {
        auto* assets = web->GetGameObject()->GetComponent<KorvelAssetManager>();
        return assets ? *assets : *web->GetGameObject()->AddComponent<KorvelAssetManager>();
    }
    // Requests one picture and runs frames until it arrives; the pictures handed over.
    std::vector<std::shared_ptr<Texture>> Download(const std::string& url, int id,
                                                   std::shared_ptr<Texture> fallbackTexture,
                                                   std::chrono::milliseconds wait = 5000ms) {
        // Stays empty when the wait runs out, so a size of 1 tells a delivered null picture from
        // no call at all.
        std::vector<std::shared_ptr<Texture>> got;
        bool called = false;
        web->DownloadTexture(
            url, id,
            [&](const std::shared_ptr<Texture>& t) {
                called = true;
                got.push_back(t);
            },
            true, std::move(fallbackTexture));
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!called && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(1ms);
        }
        return got;
    }
};

TEST_F(TextureDownloadTest, ADownloadIsHeldInMemoryAndOnDiskUnderItsHashedKey) {
    const std::string url = web->ContentHost + "images/flags/circle/new zealand.png";
    const auto first = Download(url, 7, fallback);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_NE(first[0], fallback);
    EXPECT_EQ(first[0]->Width(), 3);
    EXPECT_EQ(first[0]->GetPixel(0, 0), (Color32{10, 200, 30, 255}));
    ASSERT_EQ(peer->Requests().size(), 1u);
    // The space in the address is escaped in the request, and the cache key below is built from
    // that escaped form.
    EXPECT_EQ(peer->Requests()[0].Target, "/images/flags/circle/new%20zealand.png");

    // Held for the same address and object: handed over at once, no second request.
    std::shared_ptr<Texture> again;
    web->DownloadTexture(
        url, 7, [&](const std::shared_ptr<Texture>& t) { again = t; }, true, fallback);
    // No frame is stepped between the call and this check, so the handler must have run inside
    // DownloadTexture.
    EXPECT_EQ(again, first[0]);

    // The object id is appended straight to the address: "...new%20zealand.png" with id 7 is
    // hashed as "...new%20zealand.png7".
    const std::string key = KorvelAssetManager::CacheKey(web->ContentHost + "images/flags/circle/new%20zealand.png7");
    EXPECT_EQ(key.size(), 32u);
    std::ifstream file(cacheFolder / (key + ".dat"), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, png);
    // The settings store holds a mark for the key next to the .dat file, so a cached picture
    // consists of both.
    EXPECT_EQ(SettingsStore::Shared().GetString(key), "1");

    // Another object asks: a key of its own; a fresh cache in memory finds it on disk (read off the frame).
    auto* other = GameObject::Create("Other")->AddComponent<KorvelAssetManager>();
    other->PersistentDataPath = cacheFolder;
    std::shared_ptr<Texture> fromDisk;
    other->DownloadTexture(
        url, 7, nullptr, [&](const std::shared_ptr<Texture>& t) { fromDisk = t; }, true);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!fromDisk && std::chrono::steady_clock::now() < deadline) {
        engine.Step(1.0 / 60.0);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_NE(fromDisk, nullptr);
    // In a 3 by 2 picture (2, 1) is the corner opposite (0, 0), so the full extent came back from
    // disk.
    EXPECT_EQ(fromDisk->GetPixel(2, 1), (Color32{10, 200, 30, 255}));
    // Still the one request of the first download: the second manager did not go to the network.
    EXPECT_EQ(peer->Requests().size(), 1u);
    // The shared store is not part of the temporary folder, so its mark is removed here and does
    // not outlive the file it refers to.
    SettingsStore::Shared().DeleteKey(key);
}

TEST_F(TextureDownloadTest, AFailedDownloadHandsOverTheDefaultTexture) {
    std::mutex mutex;
    std::string logged;
    const auto console = Console::SetSink([&](Console::Level, std::string_view line) {
        std::lock_guard lock(mutex);
        logged.append(line).append("\n");
    });
    std::string closed;
    {
        auto other = WebPeer::Start();
        ASSERT_TRUE(other);
        closed = other.Value()->BaseUrl();
    }
    struct Case {
        const char* name;
        std::string url;
    };
    // Three ways to fail: the peer has no such file, the file arrives but does not decode, and no
    // peer is listening.
    const Case cases[] = {
        {"missing", web->ContentHost + "images/flags/circle/xx.png"},
        {"not a picture", web->ContentHost + "images/broken.png"},
        {"refused", closed + "images/a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = Download(c.url, 3, fallback);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], fallback);
        // Released at the end of each round. Held any longer, it would block the sink when the
        // next download logs its error.
        std::lock_guard lock(mutex);
        EXPECT_NE(logged.find("Download Texture Error: " + c.url), std::string::npos) << logged;
    }
    // Without a default the caller still hears of the failure, once, with no picture.
    const auto none = Download(web->ContentHost + "images/none.png", 3, nullptr);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], nullptr);
    // A failed download is not tried again: the peer saw this address once.
    EXPECT_EQ(peer->RequestsTo("images/none.png").size(), 1u);
    Console::SetSink(console);
    EXPECT_FALSE(std::filesystem::exists(cacheFolder)) << "nothing failed is cached";
}

} // namespace
} // namespace Quendra
