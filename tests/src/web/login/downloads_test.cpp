#include "web_client_fixture.h"

#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "platform/render/texture.h"

namespace Quendra {
namespace {

struct DownloadsTest : WebClientFixture {
    KorvelAssetManager* assets = nullptr;
    std::shared_ptr<Texture> fallback = Texture::Create(2, 2);

    void SetUp() override {
        WebClientFixture::SetUp();
        if (!web) return;
        assets = web->GetGameObject()->AddComponent<KorvelAssetManager>();
        assets->PersistentDataPath = folder / "cache";
        web->KorvelAssetManager = Ref<KorvelAssetManager>(assets);
        web->DefaultFlagTexture = fallback;
    }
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
    web->DownloadFlagTexture(WebApiConnection::FlagType::Square, "gb", 1, true,
                             [&](const std::shared_ptr<Texture>& t) { again = t; });
    EXPECT_EQ(again, flag);
    // Another start reads it from the disk cache even with the content host gone.
    service->Kill();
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
    std::shared_ptr<Texture> profile;
    other->DownloadProfileTexture([&](const std::shared_ptr<Texture>& t) { profile = t; }, 4,
                                  service->ContentHost() + "images/nobody.png", "", "", false);
    StepUntil([&] { return profile != nullptr; });
    EXPECT_EQ(profile, other->GuestTexture);
    // A hidden flag never downloads.
    std::shared_ptr<Texture> hidden;
    other->DownloadFlagTexture(WebApiConnection::FlagType::Square, "gb", 2, false,
                               [&](const std::shared_ptr<Texture>& t) { hidden = t; });
    EXPECT_EQ(hidden, fallback);
}

TEST_F(DownloadsTest, BundlesAreCachedPerVersionAndAFailureDeliversNone) {
    const std::string address = service->ContentHost() + "localization/Android/localization";
    std::shared_ptr<const AssetBundle> bundle;
    std::string error = "pending";
    const auto load = [&](int version) {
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
    service->Kill();
    // The stored version needs no host; a newer version is never taken from the older file.
    load(1);
    EXPECT_TRUE(bundle);
    load(2);
    EXPECT_FALSE(bundle);
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace Quendra
