// The match's player panels and scoreboard show the players' pictures and country flags as the local
// service's content host serves them, the default picture and flag where it has none.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "content/languages/built_in_languages.h"
#include "content/match/match_hud_builder.h"
#include "frame/assets/korvel_asset_manager.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/scoreboards/scoreboards.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_player_info.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/render/texture.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/event_system.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

using QuendraNetwork::ClientType;
using QuendraService::GameType;
using QuendraService::MatchType;

// Runs a match HUD against a real service process and checks which textures its panels and
// eight-ball scoreboard end up showing. SetUp starts the service and points a WebApiConnection at
// its content host; Build then replaces the session, creates both players and sets up the
// interface over that connection. Tests read the result through Shown after stepping the engine,
// because pictures arrive while it runs. Textures are compared by pointer, so guest and circleFlag
// must be the same objects the connection was given.
struct MatchPictures : ::testing::Test {
    Engine engine;
    // Declared after engine on purpose: members are built in order and destroyed in reverse, so
    // the scope never outlives the engine it refers to.
    EngineScope engineCurrent{engine};
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
    WebApiConnection* web = nullptr;
    IngameUIManager* hub = nullptr;
    std::shared_ptr<Texture> guest = Texture::Create(5, 5), circleFlag = Texture::Create(6, 6);

    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Ids get reused, so the folder is emptied before anything is written to it.
        folder = std::filesystem::temp_directory_path() / ("quendra-match-pictures-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        SettingsStore::StartShared(folder / "client");
        BuiltInLanguages::Install();
        auto started = ServiceProcess::Start(folder / "service");
        // A fatal failure here skips the test body, but TearDown still runs. It copes with a
        // service that was never set, since resetting an empty unique_ptr does nothing.
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        GameObject* webObject = GameObject::Create("WebConnection");
        webObject->AddComponent<KorvelAssetManager>()->PersistentDataPath = folder / "cache";
        web = webObject->AddComponent<WebApiConnection>();
        web->ContentHost = service->ContentHost();
        web->GuestTexture = guest;
        web->CircleFlagTexture = circleFlag;
        // Both flag textures are the same object, so a single comparison with circleFlag
        // recognises the default.
        web->DefaultFlagTexture = circleFlag;
        // This flag is static and outlives a single test, so it is set explicitly instead of
        // relying on what ran earlier in the process.
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    void TearDown() override {
        // The service goes first because its own folder lies inside the one removed below.
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // TearDown.
        std::filesystem::remove_all(folder, ec);
    }
    static std::shared_ptr<QuendraService::UserData> User(const std::string& name, const std::string& imageUrl,
                                                          const std::string& location) {
        auto user = std::make_shared<QuendraService::UserData>();
        user->DisplayName = name;
        user->ImageUrl = imageUrl;
        user->Location = location;
        // Flags are shown by default; a test that wants a hidden one clears this on the returned
        // user before calling Build.
        user->FlagShown = true;
        return user;
    }
    // A live match between `own` (this device) and `opponent`, its interface built and set up.
    void Build(std::shared_ptr<QuendraService::UserData> own, std::shared_ptr<QuendraService::UserData> opponent) {
        // The session is made from the user that own points to, so own must not be null.
        auto session = std::make_shared<PlayerData>(*own, QuendraService::LoginData{}, circleFlag);
        // What the lobby's requests already brought.
        if (web->PlayerData) {
            // The session object is about to be replaced. Without this copy, textures a test
            // placed in the old one would be lost before the panels could use them.
            session->UserTexture = web->PlayerData->UserTexture;
            session->OpponentTexture = web->PlayerData->OpponentTexture;
        }
        web->PlayerData = session;
        GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
        GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
        // Build does not switch this object on again; the game type, match type, connection and
        // players are handed to the view through the rig instead.
        gmObject->SetActive(false);
        V2MatchView* gm = &V2MatchRig::Add(*gmObject);
        V2MatchRig::SetGameType(*gm, GameType::EightBall);
        V2MatchRig::SetMatchType(*gm, MatchType::Normal);
        V2MatchRig::SetWeb(*gm, web);
        // Player one is made from the new session's UserData rather than from own, so the session
        // has to be in place by now.
        auto p1 = std::make_shared<V2KorvelPlayer>(web->PlayerData->UserData, ClientType::Player1, false,
                                                   V2KorvelPlayer::PlayerControllerType::Player);
        // The pointer is moved from here, so opponent must not be used further down in Build.
        auto p2 = std::make_shared<V2KorvelPlayer>(std::move(opponent), ClientType::Player2, false,
                                                   V2KorvelPlayer::PlayerControllerType::Player);
        V2MatchRig::SetPlayers(*gm, std::make_shared<V2PlayerManager>(p1, p2, ClientType::Player1, 0, true, false));
        GameObject* uiObject = GameObject::Create("IngameUIManager");
        uiObject->AddComponent<V2CenterMessage>();
        hub = uiObject->AddComponent<IngameUIManager>();
        hub->CenterMessage = Ref<V2CenterMessage>(uiObject->GetComponent<V2CenterMessage>());
        hub->MessageBox = Ref<IngameMessageBox>(uiObject->AddComponent<IngameMessageBox>());
        // The hub gets its message components and match view before the builder and the two
        // initialising calls run on it.
        hub->GameManager = Ref<V2MatchView>(gm);
        MatchHudBuilder::Build(*hub);
        hub->DefaultFlagTexture = circleFlag;
        hub->Initialize();
        hub->InitGui(false, false, false, false, false);
        // Scoreboards is not assigned in Build itself, so this call has to stay behind the calls
        // on the hub that provide it.
        hub->Scoreboards->InitEightBallScoreboard(hub);
    }
    template <class F>
    bool StepUntil(F done) {
        // The limit is wall-clock time, not a frame count, because the service answers from
        // another process at its own pace. The condition is tested before the deadline, so one
        // that already holds returns true without a step.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(1.0 / 30.0);
            // The short sleep leaves the service and any transfer some real time between frames;
            // engine time advances by a thirtieth of a second regardless.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Gives null for a missing image, a disabled one and one without a texture, so a non-null
    // result means an enabled image that has a picture.
    static std::shared_ptr<Texture> Shown(const Ref<UI::RawImage>& image) {
        return image && image->Enabled() ? image->GetTexture() : nullptr;
    }
};

TEST_F(MatchPictures, PanelsAndTheBoardShowTheServedPicturesAndFlagsAndTheDefaultsWhereThereAreNone) {
    // Ada has a picture and a country the host serves, Bo has neither, so one run covers both the
    // download and the fallback.
    Build(User("Ada", service->ContentHost() + "images/profiles/avatar_2.png", "de"),
          User("Bo", service->ContentHost() + "images/profiles/nobody.png", "zz"));
    V2PlayerInfo& left = *hub->LeftPlayerInfo;
    V2PlayerInfo& right = *hub->RightPlayerInfo;
    const Scoreboard& board = hub->Scoreboards->Eightball;
    // The initials stand in until a picture arrives.
    EXPECT_FALSE(Shown(left.PlayerPhoto));
    ASSERT_TRUE(StepUntil([&] {
        return Shown(left.PlayerPhoto) && Shown(right.PlayerPhoto) && Shown(board.LeftPlayerFlag) != circleFlag &&
               Shown(board.RightPlayerFlag);
    }));
    // The width tells the served picture from the guest one, which is 5 wide.
    EXPECT_EQ(Shown(left.PlayerPhoto)->Width(), 128);
    // Pointer equality: the panel shows the very texture the session keeps, not a second copy of
    // it.
    EXPECT_EQ(web->PlayerData->UserTexture, Shown(left.PlayerPhoto));
    EXPECT_EQ(Shown(right.PlayerPhoto), guest) << "a picture the host lacks is the guest picture";
    // The fallback is recorded in the session too, not just put on the panel.
    EXPECT_EQ(web->PlayerData->OpponentTexture, guest);
    EXPECT_FALSE(left.InitialsText->Enabled());
    // The served flag is 48 wide, the default 6.
    EXPECT_EQ(Shown(board.LeftPlayerFlag)->Width(), 48);
    EXPECT_EQ(web->PlayerData->FlagTexture, Shown(board.LeftPlayerFlag));
    EXPECT_EQ(Shown(board.RightPlayerFlag), circleFlag) << "an unknown country is the default flag";
}

TEST_F(MatchPictures, PicturesTheSessionAlreadyHoldsShowAtOnceAndAHiddenFlagIsTheDefault) {
    const auto own = Texture::Create(9, 9);
    const auto theirs = Texture::Create(11, 11);
    // Set before Build, which carries both textures over into the session it creates.
    web->PlayerData = std::make_shared<PlayerData>();
    web->PlayerData->UserTexture = own;
    web->PlayerData->OpponentTexture = theirs;
    // Bo has a picture address and a country here, so the test shows that the held texture is used
    // despite the address and the default flag despite the country.
    auto opponent = User("Bo", service->ContentHost() + "images/profiles/avatar_3.png", "fr");
    opponent->FlagShown = false;
    Build(User("Ada", "", ""), opponent);
    // A single step with no waiting: the pictures must already be there, not arrive later.
    engine.Step(1.0 / 30.0);
    EXPECT_EQ(Shown(hub->LeftPlayerInfo->PlayerPhoto), own);
    EXPECT_EQ(Shown(hub->RightPlayerInfo->PlayerPhoto), theirs);
    // The held texture reaches the opponent's player object as well as the panel.
    EXPECT_EQ(hub->GameManager->Players()->OtherPlayer()->UserTexture, theirs);
    EXPECT_EQ(Shown(hub->Scoreboards->Eightball.RightPlayerFlag), circleFlag);
    // Ada's FlagShown is true, so her default comes from the empty location, whereas Bo's comes
    // from the hidden flag.
    EXPECT_EQ(Shown(hub->Scoreboards->Eightball.LeftPlayerFlag), circleFlag) << "no country: the default flag";
}

} // namespace
} // namespace Quendra
