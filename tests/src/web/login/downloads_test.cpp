/*
 * Downloads flags, profile pictures, asset bundles and item sprites from a service process and
 * checks what reaches the callbacks. A request is made on the web connection or its asset manager,
 * frames are stepped until the callback has run, and the result is compared with a placeholder by
 * pointer or by size. Stopping the service midway separates what memory and the disk cache can
 * still supply from what needs the host. The bundle tests run the service on their own copy of the
 * content, so files can be damaged or removed under it.
 */
#include "web_client_fixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "platform/crypto/hash.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/http/http_client.h"
#include "platform/json/base64.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "tests/src/frame/console_capture.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

// The asset manager is a component on the connection's own game object, so `assets` is a plain
// pointer that does not own it. The fallback is recognised by pointer; at 2 by 2 it also differs
// in size from the real pictures.
struct DownloadsTest : WebClientFixture {
    KorvelAssetManager* assets = nullptr;
    std::shared_ptr<Texture> fallback = Texture::Create(2, 2);

    void SetUp() override {
        WebClientFixture::SetUp();
        // A failed assertion in the base SetUp only leaves that function, so the connection may be
        // null here. Returning avoids using it.
        if (!web) return;
        assets = web->GetGameObject()->AddComponent<KorvelAssetManager>();
        // The cache lies in the test's own folder, where a second manager can be pointed at the
        // same files.
        assets->PersistentDataPath = folder / "cache";
        web->KorvelAssetManager = Ref<KorvelAssetManager>(assets);
        web->DefaultFlagTexture = fallback;
    }
    // Asks for a shown square flag and steps until the callback delivers a picture. The result is
    // null if the wait ends without one, which is why callers assert on it first.
    std::shared_ptr<Texture> Flag(WebApiConnection& connection, const std::string& location) {
        std::shared_ptr<Texture> got;
        connection.DownloadFlagTexture(WebApiConnection::FlagType::Square, location, 1, true,
                                       [&](const std::shared_ptr<Texture>& t) { got = t; });
        StepUntil([&] { return got != nullptr; });
        return got;
    }
};

TEST_F(DownloadsTest, FlagsComeFromTheContentHostThenFromMemoryAndDiskAndAMissingOneIsTheFallback) {
    const auto flag = Flag(*web, "gb");
    ASSERT_TRUE(flag);
    EXPECT_NE(flag, fallback);
    EXPECT_EQ(flag->Width(), 48);
    // Held in memory: handed over at once, the same picture.
    std::shared_ptr<Texture> again;
    // No frame is stepped between this request and the check, so the callback must run inside the
    // call itself.
    web->DownloadFlagTexture(WebApiConnection::FlagType::Square, "gb", 1, true,
                             [&](const std::shared_ptr<Texture>& t) { again = t; });
    EXPECT_EQ(again, flag);
    // Another start reads it from the disk cache even with the content host gone.
    service->Kill();
    // A second connection with its own asset manager starts with nothing in memory, and both
    // managers share only the cache folder. The picture can therefore only come from the files the
    // first one wrote.
    auto* other = GameObject::Create("Other")->AddComponent<WebApiConnection>();
    PointAt(*other, service->Host(), service->ContentHost());
    auto* cache = other->GetGameObject()->AddComponent<KorvelAssetManager>();
    cache->PersistentDataPath = folder / "cache";
    other->KorvelAssetManager = Ref<KorvelAssetManager>(cache);
    other->DefaultFlagTexture = fallback;
    const auto stored = Flag(*other, "gb");
    ASSERT_TRUE(stored);
    EXPECT_NE(stored, fallback);
    EXPECT_EQ(stored->Width(), 48);
    // Nothing to download: the fallback picture.
    EXPECT_EQ(Flag(*other, "zz"), fallback);
    // A player's picture that does not download is the guest picture.
    other->GuestTexture = Texture::Create(3, 3);
    // The guest picture is 3 by 3 and a separate object from the flag fallback, so the check can
    // tell which of the two placeholders was delivered.
    std::shared_ptr<Texture> profile;
    other->DownloadProfileTexture([&](const std::shared_ptr<Texture>& t) { profile = t; }, 4,
                                  service->ContentHost() + "images/nobody.png", "", "", false);
    StepUntil([&] { return profile != nullptr; });
    EXPECT_EQ(profile, other->GuestTexture);
    // A hidden flag never downloads.
    std::shared_ptr<Texture> hidden;
    // The picture of gb is in the cache by now, yet the fallback must come, so the hidden state
    // counts for more than a stored picture. It must also come within the call, as no frame
    // follows.
    other->DownloadFlagTexture(WebApiConnection::FlagType::Square, "gb", 2, false,
                               [&](const std::shared_ptr<Texture>& t) { hidden = t; });
    EXPECT_EQ(hidden, fallback);
}

// The order matters: version 1 is loaded while the host runs, then the host is stopped, and later
// loads show in turn what memory, the disk and neither of them can answer.
TEST_F(DownloadsTest, BundlesAreCachedPerVersionAndAFailureDeliversNone) {
    const std::string address = service->ContentHost() + "localization/Android/localization";
    std::shared_ptr<const AssetBundle> bundle;
    // This text marks a load that has not answered. The callback overwrites it on success and on
    // failure alike, so waiting for it to change covers both outcomes.
    std::string error = "pending";
    const auto load = [&](int version) {
        // Both results are reset first, or the answer of the previous load would end the wait at
        // once and be taken for the new one.
        bundle.reset();
        error = "pending";
        assets->LoadAssetBundle(address, version,
                                [&](const std::shared_ptr<const AssetBundle>& b, const std::string& e) {
                                    bundle = b;
                                    error = e;
                                });
        StepUntil([&] { return error != "pending"; });
    };
    load(1);
    ASSERT_TRUE(bundle) << error;
    EXPECT_TRUE(bundle->LoadAsset("Assets/Resources/Localization/English.txt"));
    EXPECT_EQ(assets->HeldBundleCount(), 1u);
    // From here on a bundle can come only from memory or from the stored file.
    service->Kill();
    // Held in memory until unloaded; then the stored version needs no host, and a newer version is never
    // taken from the older file.
    const auto held = bundle;
    load(1);
    EXPECT_EQ(bundle, held);
    assets->UnloadCueStickBundles();
    EXPECT_EQ(assets->HeldBundleCount(), 0u);
    load(1);
    ASSERT_TRUE(bundle);
    // The first bundle is still referenced by `held`, so its address cannot be reused. A different
    // pointer therefore proves that the bundle was built again from disk.
    EXPECT_NE(bundle, held);
    EXPECT_TRUE(bundle);
    // Disk holds version 1 only and the host is gone, so asking for version 2 must end with a null
    // bundle and an error text.
    load(2);
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(error.empty());
}

TEST_F(DownloadsTest, RequestsForOnePictureWhileItIsOnItsWayShareOneDownloadAndAreAllServed) {
    HttpClient& http = HttpClient::Shared();
    // The client is shared, so requests from elsewhere may already be pending. Only the difference
    // from this count belongs to the calls below.
    const std::size_t before = http.PendingCount();
    std::vector<std::shared_ptr<Texture>> got;
    const std::string address = service->ContentHost() + "images/profiles/avatar_1.png";
    // All three requests go out before a frame is stepped, so the second and third find the first
    // still on its way.
    for (int i = 0; i < 3; ++i)
        web->DownloadTexture(
            address, 5, [&](const std::shared_ptr<Texture>& t) { got.push_back(t); }, true, fallback);
    EXPECT_EQ(http.PendingCount() - before, 1u);
    ASSERT_TRUE(StepUntil([&] { return got.size() == 3; }));
    EXPECT_NE(got[0], fallback);
    EXPECT_EQ(got[0]->Width(), 128);
    // The callers receive one and the same texture object, not three decoded copies.
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);

    // A social account's picture comes through the graph answer; its callers share the fetch too.
    web->GuestTexture = Texture::Create(3, 3);
    std::vector<std::shared_ptr<Texture>> social;
    const std::size_t graphBefore = http.PendingCount();
    // The calls pass 7, 8 and 9 as their number, so requests that differ in it must still join one
    // fetch.
    for (int i = 0; i < 3; ++i)
        web->DownloadProfileTexture([&](const std::shared_ptr<Texture>& t) { social.push_back(t); }, 7 + i,
                                    "ignored.png", "", "1234567", false);
    EXPECT_EQ(http.PendingCount() - graphBefore, 1u);
    ASSERT_TRUE(StepUntil([&] { return social.size() == 3; }));
    // Had the fetch failed, all three callers could hold the same guest picture and the sharing
    // check would pass for the wrong reason.
    ASSERT_NE(social[0], web->GuestTexture);
    EXPECT_EQ(social[0]->Width(), 128);
    EXPECT_EQ(social[2], social[0]);
    // Offline the guest picture comes at once.
    WebApiConnection::IsOfflineModeEnabled = true;
    // The offline flag is static, so it is switched back right after the call. The picture must
    // have been delivered by then, since no frame is stepped.
    std::shared_ptr<Texture> offline;
    web->DownloadProfileTexture([&](const std::shared_ptr<Texture>& t) { offline = t; }, 7, "", "", "1234567", false);
    WebApiConnection::IsOfflineModeEnabled = false;
    EXPECT_EQ(offline, web->GuestTexture);
}

TEST_F(DownloadsTest, TheMemoryCacheIsPurgedWhenASceneUnloads) {
    // The scene's loader builds nothing; the scene exists only to be unloaded. Loading it
    // additively leaves the scene with the connection in place.
    SceneManager::RegisterScene(91, "PictureRoom", [](Scene) {});
    SceneManager::LoadScene("PictureRoom", LoadSceneMode::Additive);
    engine.Step(1.0 / 60.0);
    std::shared_ptr<Texture> first;
    web->DownloadFlagTexture(WebApiConnection::FlagType::Circle, "de", 9, true,
                             [&](const std::shared_ptr<Texture>& t) { first = t; });
    ASSERT_TRUE(StepUntil([&] { return first != nullptr; }));
    // One held texture is confirmed before the unload, otherwise the zero afterwards would prove
    // nothing.
    EXPECT_EQ(assets->CachedTextureCount(), 1u);
    auto unload = SceneManager::UnloadSceneAsync("PictureRoom");
    ASSERT_TRUE(StepUntil([&] { return unload->IsDone(); }));
    EXPECT_EQ(assets->CachedTextureCount(), 0u);
    // The next request is no longer answered from memory: the disk cache serves it, a frame later.
    std::shared_ptr<Texture> again;
    web->DownloadFlagTexture(WebApiConnection::FlagType::Circle, "de", 9, true,
                             [&](const std::shared_ptr<Texture>& t) { again = t; });
    // A picture held in memory would have arrived inside the call, so null at this point shows
    // that the memory cache was not used.
    EXPECT_EQ(again, nullptr);
    ASSERT_TRUE(StepUntil([&] { return again != nullptr; }));
    // `first` keeps the old texture alive, so the new pointer cannot match it by chance. The equal
    // width shows that the same picture came back.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->Width(), first->Width());
}

TEST_F(DownloadsTest, AServicedProfileNamesItsPictureAndCountryOnTheContentHost) {
    web->InitLoginProvider(QuendraService::LoginProvider::Guest);
    ASSERT_TRUE(StepUntil([&] { return LoggedIn(*web); }));
    const QuendraService::UserData& user = *web->PlayerData->UserData;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the address begins with this prefix.
    EXPECT_EQ(user.ImageUrl.rfind(service->ContentHost() + "images/profiles/", 0), 0u) << user.ImageUrl;
    EXPECT_TRUE(user.FlagShown);
    EXPECT_EQ(user.Location, "gb") << "no locale: the service's default country";
    web->GuestTexture = Texture::Create(3, 3);
    std::shared_ptr<Texture> picture, flag;
    web->DownloadUserProfileTexture([&](const std::shared_ptr<Texture>& t) { picture = t; }, 1, 160, 160, false);
    web->DownloadFlagTexture(WebApiConnection::FlagType::Circle, user.Location, 1, user.FlagShown,
                             [&](const std::shared_ptr<Texture>& t) { flag = t; });
    ASSERT_TRUE(StepUntil([&] { return picture && flag; }));
    EXPECT_NE(picture, web->GuestTexture);
    // The profile download also keeps the picture in the player data, as the same object the
    // callback received.
    EXPECT_EQ(web->PlayerData->UserTexture, picture);
    EXPECT_NE(flag, fallback);
}

// A content folder of the service's own with one bundle replaced, for the bundles a host may serve wrongly.
struct BundleDownloadsTest : DownloadsTest {
    // The service is started on this copy, so the tests may overwrite and delete its files while
    // the source tree stays untouched.
    std::filesystem::path content;

    void SetUp() override {
        DownloadsTest::SetUp();
        if (!web) return;
        content = folder / "content";
        std::filesystem::copy(std::filesystem::path(QUENDRA_SOURCE_DIR) / "server" / "content", content,
                              std::filesystem::copy_options::recursive);
        // The service from the base fixture is released before another one is started in a folder
        // of its own. The connection is then pointed at the addresses of the new one.
        service.reset();
        auto started = ServiceProcess::Start(folder / "service2", 0, content);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        PointAt(*web, service->Host(), service->ContentHost());
        web->PlayerData =
            std::make_shared<PlayerData>(QuendraService::UserData{}, QuendraService::LoginData{}, nullptr);
        // No login takes place in these tests, so the player data is made by hand and the bundle
        // version is filled in here.
        web->PlayerData->LoginData->AssetBundleVersion = 1;
    }
    std::filesystem::path Sprites(const std::string& itemClass) const {
        return content / "host" / "assetbundles" / "android" / "shopitemsprites" / itemClass;
    }
    // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string,
    // which the caller has to check for.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A checked bundle of one picture, its digests right.
    static std::string OnePicture(const std::string& png) {
        // This is the digest of the raw picture bytes, not of their Base64 text.
        const std::string sha = Hash::ComputeHex(HashKind::Sha256, png);
        std::vector<std::byte> bytes(png.size());
        std::memcpy(bytes.data(), png.data(), png.size());
        nlohmann::json bundle = {{"Format", "QuendraBundle"}, {"Version", 1}, {"Name", "glove"}};
        bundle["Assets"] = nlohmann::json::array({{{"Name", "Big"},
                                                   {"Kind", "Image"},
                                                   {"Size", png.size()},
                                                   {"Sha256", sha},
                                                   {"Data", Base64::Encode(bytes)}}});
        // The bundle digest covers one line per asset with name, kind, size and picture digest.
        // For the 20 bytes of the GIF text that line is "Big Image 20", the digest and a line
        // break. With both digests right, a refusal can only be due to the picture itself.
        bundle["Digest"] =
            Hash::ComputeHex(HashKind::Sha256, "Big Image " + std::to_string(png.size()) + " " + sha + "\n");
        return bundle.dump();
    }
};

TEST_F(BundleDownloadsTest, ItemSpritesComeFromTheHostsBundlesAndABundleThatIsNotRightIsRefused) {
    const std::string served = Read(Sprites("cuestick"));
    ASSERT_FALSE(served.empty());
    const auto png = [](int w, int h) {
        const auto bytes = Texture::Create(w, h)->EncodeToPng();
        return std::string(bytes.begin(), bytes.end());
    };
    std::string flipped = served;
    // The search text is 9 characters long, so adding 20 lands on the twelfth character of the
    // encoded picture. Changing one character keeps the length while the content no longer fits
    // its digest.
    flipped[flipped.find("\"Data\": \"") + 20] ^= 0x01;
    std::string digest = served;
    // The search text is 11 characters long, so the replacement starts at the first digit of the
    // digest and overwrites four of them.
    digest.replace(digest.find("\"Digest\": \"") + 11, 4, "0000");
    // The cases fail at different points: picture content, bundle digest, file format, a picture
    // one pixel wider than the limit, and bytes that do not decode as a picture.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a changed picture", flipped},
        {"a changed digest", digest},
        {"not a bundle", "<html>404</html>"},
        {"a picture too large", OnePicture(png(AssetBundle::MaxPictureSide + 1, 1))},
        {"a picture that is not one", OnePicture("GIF89a not a picture")},
    };
    // The good form first: every picture of the class, by its item's picture name.
    std::optional<WebApiConnection::SpriteList> sprites;
    // The optional tells a missing answer from an empty list, so the wait ends even if no sprite
    // arrives.
    web->LoadItemSprites({"CueStick", "Chalk"}, [&](const WebApiConnection::SpriteList& s) { sprites = s; });
    ASSERT_TRUE(StepUntil([&] { return sprites.has_value(); }));
    std::set<std::string> names;
    for (const auto& [name, sprite] : *sprites) names.insert(name);
    EXPECT_TRUE(names.count("Hardwood")) << names.size();
    EXPECT_TRUE(names.count("BlueChalk")) << names.size();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // The bytes are first read directly, which shows that the bundle itself is refused with a
        // reason before the download path is tried.
        EXPECT_FALSE(AssetBundle::Read(c.bytes, error));
        EXPECT_FALSE(error.empty());
        // Served so, the bundle is refused: the class adds nothing, with one line in the log, and the others
        // still arrive.
        std::ofstream(Sprites("glove"), std::ios::binary | std::ios::trunc) << c.bytes;
        // Memory and disk are both emptied, so each case has to fetch from the host. A copy kept
        // from an earlier round would hide the damaged file.
        assets->UnloadCueStickBundles();
        std::filesystem::remove_all(folder / "cache");
        // A new capture for each case keeps the count below to the lines of this round.
        ConsoleCapture console;
        std::optional<WebApiConnection::SpriteList> got;
        web->LoadItemSprites({"Glove", "Chalk"}, [&](const WebApiConnection::SpriteList& s) { got = s; });
        ASSERT_TRUE(StepUntil([&] { return got.has_value(); }));
        ASSERT_FALSE(got->empty());
        // Big is the name given by OnePicture, so this check bites in the two cases built with it.
        for (const auto& [name, sprite] : *got) EXPECT_NE(name, "Big");
        int lines = 0;
        for (const auto& [level, line] : console.Lines())
            lines += line.find("shopitemsprites/glove") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "cache" / "glove")) << "a refused bundle is never stored";
}

TEST_F(BundleDownloadsTest, ThePubRoomIsTriedAgainUntilItArrives) {
    const auto room = content / "host" / "updatedrooms" / "Standalone" / "pubmobile";
    const std::string good = Read(room);
    // The room is gone before the first request, and its bytes stay in `good` so that it can be
    // put back later.
    std::filesystem::remove(room);
    ConsoleCapture console;
    web->DownloadPub();
    ASSERT_TRUE(StepUntil([&] { return console.Has("DownloadPub"); }, 0.25));
    EXPECT_FALSE(web->PubBundle);
    std::ofstream(room, std::ios::binary) << good;
    // DownloadPub is not called again after the file returns, so the bundle can only arrive
    // through a retry that the connection makes by itself.
    ASSERT_TRUE(StepUntil([&] { return web->PubBundle != nullptr; }, 0.25));
    EXPECT_TRUE(web->PubBundle->LoadAsset("room.json"));
    EXPECT_EQ(web->PubBundle->Pictures().size(), 3u);
}

} // namespace
} // namespace Quendra
