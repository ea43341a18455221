// The cue models and the pub room from the content host's bundles: a launched match draws the equipped cue
// from its model bundle and builds the pub from the room bundle; a bundle that is not right gives the
// built-in model with one log line.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <nlohmann/json.hpp>

#include "content/match/cue_models.h"
#include "content/languages/built_in_languages.h"
#include "content/match/local_match_launcher.h"
#include "content/match/match_scene_builder.h"
#include "frame/settings/settings_manager.h"
#include "frame/assets/asset_bundle.h"
#include "frame/assets/korvel_asset_manager.h"
#include "match/cue_stick_model.h"
#include "match/cue_stick_model_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "platform/crypto/hash.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/event_system.h"
#include "platform/ui/standalone_input_module.h"
#include "records/web/login_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "tests/server/service_process/service_process.h"
#include "tests/src/frame/console_capture.h"
#include "tests/src/match/real_table_match.h"
#include "web/equipped_item_data.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

// Reads the whole file as raw bytes. Binary mode leaves line endings alone, so the string can be
// written back later to restore the same file. A file that cannot be opened gives an empty string,
// so the caller has to check for that.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A checked bundle of text assets, its digests right.
std::string TextBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& texts) {
    nlohmann::json bundle = {{"Format", "QuendraBundle"}, {"Version", 1}, {"Name", name}};
    // Set before the loop, so that a bundle made from no texts still carries an empty asset list
    // instead of lacking the key.
    bundle["Assets"] = nlohmann::json::array();
    std::string manifest;
    for (const auto& [asset, text] : texts) {
        const std::string sha = Hash::ComputeHex(HashKind::Sha256, text);
        bundle["Assets"].push_back(
            {{"Name", asset}, {"Kind", "Text"}, {"Size", text.size()}, {"Sha256", sha}, {"Data", text}});
        // One manifest line per asset, in the order of the asset list: a three-byte text named x
        // gives "x Text 3 " and then its digest. The bundle's own digest is taken over these
        // lines, so a change to an asset's name, size or content changes it too.
        manifest += asset + " Text " + std::to_string(text.size()) + " " + sha + "\n";
    }
    bundle["Digest"] = Hash::ComputeHex(HashKind::Sha256, manifest);
    return bundle.dump();
}

// A stout three-piece cue, unlike any built-in model.
std::string StoutCue(double buttRadius) {
    // The sections run from 0 to 1 without a gap, and each starts at the radius where the one
    // before it ends. Only the butt's end radius varies, which lets a test keep every digest right
    // and still choose the model: 0.02 is drawn, while 1.0 is expected to be turned down.
    nlohmann::json model = {{"Kind", "CueStickModel"}, {"Special", "None"}};
    model["Sections"] = nlohmann::json::array({
        {{"Name", "Front"},
         {"From", 0.0},
         {"To", 0.3},
         {"FrontRadius", 0.005},
         {"BackRadius", 0.008},
         {"Colour", {0.9, 0.1, 0.1}}},
        {{"Name", "Middle"},
         {"From", 0.3},
         {"To", 0.7},
         {"FrontRadius", 0.008},
         {"BackRadius", 0.012},
         {"Colour", {0.1, 0.9, 0.1}},
         {"Grain", true}},
        {{"Name", "Back"},
         {"From", 0.7},
         {"To", 1.0},
         {"FrontRadius", 0.012},
         {"BackRadius", buttRadius},
         {"Colour", {0.1, 0.1, 0.9}},
         {"Gloss", 0.8}},
    });
    return TextBundle("ashstriker", {{"AshStriker.model", model.dump()}});
}

// Makes the item record for a cue, with the image name also serving for its text fields. The id is
// new on each call, so two cues of the same name are still different items.
QuendraService::UserItemData Cue(const std::string& imageName) {
    QuendraService::ItemTypeData type;
    type.ShopItemType = QuendraService::ShopItemType::Permanent;
    QuendraService::ItemData cue(Guid::NewGuid(), QuendraService::ItemClassType::CueStick, imageName, "ID_" + imageName,
                                 40, 30, 30, 0, 0, imageName, type, QuendraService::ItemRarityType::Undefined);
    return QuendraService::UserItemData(cue, std::nullopt, 1, true, std::nullopt);
}

// The local service with its content copied (so a test can serve its own bundles), a match launched on the
// real table, and the kept web connection pointed at the service, logged in for the bundles' version.
struct BundledModelsTest : ::testing::Test, Testing::RealTableMatch {
    // Must stay the first member: the two paths below are derived from its folder, and members are
    // initialised in the order they are declared. For the same reason the service, declared later,
    // is destroyed before it.
    Testing::OwnSettingsStore settings{"bundled_models"};
    std::filesystem::path folder = settings.Folder / "run";
    std::filesystem::path content = folder / "content";
    std::unique_ptr<ServiceProcess> service;
    // Both pointers are null until Connect runs. The components belong to the WebConnection game
    // object, so the fixture never deletes them.
    WebApiConnection* web = nullptr;
    KorvelAssetManager* assets = nullptr;

    void SetUp() override {
        // The run folder has to exist first, because the recursive copy creates only the content
        // folder itself and not its parents.
        std::filesystem::create_directories(folder);
        std::filesystem::copy(std::filesystem::path(QUENDRA_SOURCE_DIR) / "server" / "content", content,
                              std::filesystem::copy_options::recursive);
        // The service is started on the copy, so a test changes what is served just by writing to
        // a bundle path, and the source tree stays as it was. A failed assertion here also keeps
        // the test body from running.
        auto started = ServiceProcess::Start(folder / "service", 0, content);
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        CueModels::Register();
    }
    std::filesystem::path CueBundle(const std::string& name) const {
        return content / "host" / "assetbundles" / "android" / "cuesticks" / name;
    }
    std::filesystem::path PubBundle() const { return content / "host" / "updatedrooms" / "Standalone" / "pubmobile"; }
    // The launcher's match, but online: the web connection reaches the service and has a login before the
    // match scene builds.
    void Launch(const std::string& ownCue) {
        // Has to come first, since everything below writes to the player data that Connect makes.
        // The user record is then taken from the match data, so the match data must be built
        // before the cue and the room can be set on it.
        Connect();
        LocalMatchLauncher::Options options;
        options.TheMatchType = QuendraService::MatchType::VersusAI;
        web->PlayerData->MatchData = LocalMatchLauncher::BuildMatchData(options, web);
        web->PlayerData->UserData = web->PlayerData->MatchData->User;
        web->PlayerData->UserData->UserItems->push_back(Cue(ownCue));
        // Every match the lobby starts is played in the pub.
        web->PlayerData->UserData->RoomId = 5;
        BuiltInLanguages::Install();
        GameObject* settingsObject = GameObject::Create("SettingsManager");
        web->SettingsManager = Ref<SettingsManager>(settingsObject->AddComponent<SettingsManager>());
        GameObject* events = GameObject::Create("ClientEventSystem");
        events->AddComponent<UI::EventSystem>();
        events->AddComponent<UI::StandaloneInputModule>();
        // The scene load at the end of this method would otherwise remove the event system along
        // with the scene it was created in.
        Object::DontDestroyOnLoad(events);
        MatchSceneBuilder::RegisterScenes();
        SceneManager::LoadScene(MatchSceneBuilder::BuildIndex);
    }
    void Connect() {
        // A static flag, so it holds for every connection in the process and not just for this
        // one.
        WebApiConnection::IsOfflineModeEnabled = false;
        // Connect may run twice in one test: the pub test calls it to fetch the room, then Launch
        // calls it again. Finding the host before creating one keeps the components, the player
        // data and an already downloaded pub bundle; only the login record is made anew each time.
        GameObject* host = GameObject::Find("WebConnection");
        if (!host) {
            host = GameObject::Create("WebConnection");
            Object::DontDestroyOnLoad(host);
        }
        web = host->GetComponent<WebApiConnection>();
        if (!web) web = host->AddComponent<WebApiConnection>();
        web->Host = service->Host();
        web->ApiHost = service->Host() + "api/";
        web->ContentHost = service->ContentHost();
        if (!web->PlayerData) web->PlayerData = std::make_shared<PlayerData>();
        web->PlayerData->LoginData = std::make_shared<QuendraService::LoginData>();
        web->PlayerData->LoginData->AssetBundleVersion = 1;
        assets = host->GetComponent<KorvelAssetManager>();
        if (!assets) assets = host->AddComponent<KorvelAssetManager>();
        // The download cache lives inside the test's own folder, so a test can empty it by
        // deleting that directory.
        assets->PersistentDataPath = folder / "cache";
        web->KorvelAssetManager = Ref<KorvelAssetManager>(assets);
    }
    // Frames until `done`, letting the service's answers arrive between them.
    bool WaitFor(const std::function<bool()>& done) {
        // Gives up after 20000 frames. At 200 microseconds of sleep each, that is at least 4
        // seconds of real time, which the service process needs to answer; frames without the
        // sleep could run out first. The check after the loop still counts what the last frame
        // brought.
        for (int i = 0; i < 20000; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    static V2MatchView* Match() { return Object::FindObjectOfType<V2MatchView>(); }
};

TEST_F(BundledModelsTest, TheEquippedCueIsDrawnFromItsModelBundleUntilTheBundlesAreUnloaded) {
    constexpr double kButt = 0.02;
    // The temporary stream is closed at the end of this statement, so the whole bundle is on disk
    // before Launch makes the match ask for it.
    std::ofstream(CueBundle("ashstriker"), std::ios::binary | std::ios::trunc) << StoutCue(kButt);
    Launch("AshStriker");
    V2MatchView* match = nullptr;
    // The condition also stores the match it finds, so the pointer is ready for use once the wait
    // succeeds. Until the scene has built the view, the lookup gives null and the wait goes on.
    ASSERT_TRUE(WaitFor([&] { return (match = Match()) && match->IsStarted(); }));
    // A reference to the member and not a copy of the pointer, so the wait below sees the record
    // even if it is set or replaced while frames run.
    const auto& own = web->PlayerData->UserEquippedItemData;
    ASSERT_TRUE(WaitFor([&] { return own && own->EquippedCueStickModel; }));
    // A failed download fills the same field with the built-in model, so finding it set does not
    // yet prove that the bundle was used.
    EXPECT_NE(own->EquippedCueStickModel, CueModels::BuiltIn("AshStriker")) << "the bundle's model, not the game's";
    EXPECT_EQ(own->EquippedCueStickModel->Name, "AshStriker");

    // The player's turn shows it: the stick's pieces are the bundle's, at the bundle's sizes.
    V2Cue* cue = match->CueStick();
    auto* models = cue->GetComponent<CueStickModelManager>();
    V2PlayerManager* players = match->Players();
    // The player's own model is the one shown only on the player's turn. Hiding and showing the
    // cue afterwards makes it choose its model for the turn as it now stands.
    if (!players->IsItMyTurn()) players->PassTurn();
    cue->SetRenderers(false);
    cue->SetRenderers(true);
    CueStickModel* shown = models->PlayerCueStickModel();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->GetGameObject()->ActiveSelf());
    const Transform* stick = shown->GetTransform()->Find("Cue");
    ASSERT_NE(stick, nullptr);
    // Exactly the Front, Middle and Back sections of StoutCue; a "Tip" piece would mean that
    // another model was drawn.
    ASSERT_EQ(stick->ChildCount(), 3);
    EXPECT_EQ(stick->Find("Tip"), nullptr);
    const Transform* back = stick->Find("Back");
    ASSERT_NE(back, nullptr);
    const auto mesh = back->GetGameObject()->GetComponent<MeshFilter>()->SharedMesh;
    const float length = CueModels::Length();
    // Extents are half sizes and the bundle's measures are fractions of the cue's length. The back
    // piece is widest at its butt radius, so x is 0.02 of the length; it runs from 0.7 to 1.0, so
    // y is half of 0.3.
    EXPECT_NEAR(mesh->GetBounds().extents.x, kButt * length, 1e-3f);
    EXPECT_NEAR(mesh->GetBounds().extents.y, 0.15f * length, 1e-3f) << "the back third, half its length";
    const auto material = back->GetGameObject()->GetComponent<MeshRenderer>()->SharedMaterial();
    EXPECT_NEAR(material->GetMainColor().b, 0.9f, 1e-4f);

    // Unloading lets the bundles and their models go: the next request reads the bundle again.
    const std::shared_ptr<const ObjectTemplate> loaded = own->EquippedCueStickModel;
    EXPECT_GE(assets->HeldBundleCount(), 1u);
    assets->UnloadCueStickBundles();
    EXPECT_EQ(assets->HeldBundleCount(), 0u);
    std::shared_ptr<const ObjectTemplate> again;
    web->DownloadAssetBundle(WebApiConnection::AssetBundleCategory::CueSticks, "AshStriker",
                             [&](const std::shared_ptr<const ObjectTemplate>& model) { again = model; });
    ASSERT_TRUE(WaitFor([&] { return again != nullptr; }));
    // The first template is still held by `loaded`, so its address cannot be reused, and a
    // different pointer really means a newly built template.
    EXPECT_NE(again, loaded);
    EXPECT_EQ(again->Name, "AshStriker");
}

TEST_F(BundledModelsTest, ACueBundleThatIsNotRightGivesTheBuiltInModelWithOneLogLine) {
    Connect();
    const std::string served = ReadFile(CueBundle("ashstriker"));
    ASSERT_FALSE(served.empty());
    // The rows go wrong at different stages: no file, text that is no JSON, a bundle cut in half,
    // one 1024 bytes over the size limit, and two whose digests are right but whose content gives
    // no cue, one through a butt radius of 1.0 and one through having no assets.
    const struct {
        const char* name;
        std::optional<std::string> bytes; // none: not served at all
    } cases[] = {
        {"not served", std::nullopt},
        {"not a bundle", std::string("<html>404</html>")},
        {"truncated", served.substr(0, served.size() / 2)},
        {"huge", std::string(KorvelAssetManager::MaxBundleBytes + 1024, ' ')},
        {"a bundle of no cue model", StoutCue(1.0)},
        {"a bundle without model data", TextBundle("ashstriker", {})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed even when new bytes follow, because the "not served" row writes nothing and
        // would otherwise find the file that was there before.
        std::filesystem::remove(CueBundle("ashstriker"));
        if (c.bytes) std::ofstream(CueBundle("ashstriker"), std::ios::binary) << *c.bytes;
        // Both the bundles held in memory and the cache on disk have to go, or a row could be
        // answered from an earlier download and never reach the file just written.
        assets->UnloadCueStickBundles();
        std::filesystem::remove_all(folder / "cache");
        // A new capture for each row, so the count below starts at zero and holds only this row's
        // lines.
        ConsoleCapture console;
        web->DownloadPlayerEquippedItem(Cue("AshStriker"));
        const auto record = web->PlayerData->UserEquippedItemData;
        ASSERT_TRUE(record && record->EquippedCueStick);
        ASSERT_TRUE(WaitFor([&] { return record->EquippedCueStickModel != nullptr; }));
        EXPECT_EQ(record->EquippedCueStickModel, CueModels::BuiltIn("AshStriker"));
        int lines = 0;
        // Each comparison adds 0 or 1, so this counts the lines naming the bundle, whatever their
        // level. Exactly one is wanted: none would hide the failure, and more would flood the log.
        for (const auto& [level, line] : console.Lines())
            lines += line.find("cuesticks/ashstriker") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
    // The served bundle, back in place, is the model again.
    std::ofstream(CueBundle("ashstriker"), std::ios::binary | std::ios::trunc) << served;
    assets->UnloadCueStickBundles();
    std::filesystem::remove_all(folder / "cache");
    // Goes through the opponent's slot this time, so that both ways of equipping a cue are shown
    // to use the bundle.
    web->DownloadOpponentEquippedItem(Cue("AshStriker"));
    const auto record = web->PlayerData->OpponentEquippedItemData;
    ASSERT_TRUE(WaitFor([&] { return record->EquippedCueStickModel != nullptr; }));
    EXPECT_NE(record->EquippedCueStickModel, CueModels::BuiltIn("AshStriker"));
}

TEST_F(BundledModelsTest, ThePubIsBuiltFromItsRoomBundleAndABrokenOneBuildsTheGameOwnPub) {
    // The expected colours are read from the downloaded bundle itself, so the test still holds
    // when the served room is repainted.
    const auto roomOf = [](const AssetBundle& bundle) { return nlohmann::json::parse(*bundle.LoadAsset("room.json")); };
    // A missing object gives a default colour instead of a crash, so wait for the object before
    // trusting the value.
    const auto colourOf = [](const char* name) {
        const GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<MeshRenderer>()->SharedMaterial()->GetMainColor() : Color{};
    };
    Connect();
    // The bundle has to be in place before Launch, because the pub's scene takes its room from it
    // while being built.
    web->DownloadPub();
    ASSERT_TRUE(WaitFor([&] { return web->PubBundle != nullptr; }));
    const auto room = roomOf(*web->PubBundle);
    Launch("Hardwood");
    ASSERT_TRUE(WaitFor([&] { return GameObject::Find("WallNorth") != nullptr; }));
    EXPECT_NEAR(colourOf("WallNorth").r, room["Wall"][0].get<float>(), 1e-5f);
    EXPECT_NEAR(colourOf("Floor").g, room["Floor"][1].get<float>(), 1e-5f);
    // The screens show the bundle's own pictures.
    const GameObject* tv = GameObject::Find("Tv1");
    ASSERT_NE(tv, nullptr);
    const Transform* screen = tv->GetTransform()->Find("TvScreen");
    ASSERT_TRUE(WaitFor([&] { return screen->GetGameObject()->ActiveSelf(); }));
    const auto picture = screen->GetGameObject()->GetComponent<MeshRenderer>()->GetMaterial()->GetMainTexture();
    // Compares pointers: the screen must show the very texture the bundle holds, not just one that
    // looks like it.
    EXPECT_EQ(picture, web->PubBundle->Pictures().at("tessamTvMatch.jpg"));
    // Copied now, since this wall is destroyed with its scene below.
    const Color bundled = colourOf("WallNorth");

    // A room bundle whose room data is no room: the game's own pub, with one line saying so.
    std::string error;
    // The digests are right, so reading the bundle succeeds. The trouble shows only when the room
    // is built, where the wall colour is a word instead of numbers.
    auto broken = AssetBundle::Read(TextBundle("pubmobile", {{"room.json", R"({"Wall": "brown"})"}}), error);
    ASSERT_TRUE(broken) << error;
    web->PubBundle = std::make_shared<const AssetBundle>(std::move(*broken));
    ConsoleCapture console;
    // Only the pub's scene is unloaded and then added again, so the match stays. The wait for the
    // old wall to vanish matters: without it the next wait could find that wall and pass before
    // anything was rebuilt.
    auto unload = SceneManager::UnloadSceneAsync("PubMobile");
    ASSERT_TRUE(WaitFor([&] { return unload->IsDone() && GameObject::Find("WallNorth") == nullptr; }));
    SceneManager::LoadSceneAsync("PubMobile", LoadSceneMode::Additive);
    ASSERT_TRUE(WaitFor([&] { return GameObject::Find("WallNorth") != nullptr && console.Has("PubRoom"); }));
    // Holds only while the game's own wall and the served bundle's wall differ in red.
    EXPECT_NE(colourOf("WallNorth").r, bundled.r);
    int lines = 0;
    for (const auto& [level, line] : console.Lines()) lines += line.find("PubRoom") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace Quendra
