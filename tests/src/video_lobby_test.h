#pragma once
// The lobby scene without a window for the rewarded-video tests: a scripted web peer on 127.0.0.1 as the
// web interface, the simulated advert network, the video manager on the connection and the player's game
// data with its video placements; each test sets the counters it needs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>

#include "content/languages/built_in_languages.h"
#include "content/lobby/lobby_scene.h"
#include "lobby/lobby_manager.h"
#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/services/advert_network.h"
#include "platform/ui/canvas.h"
#include "services/quendra_iron_source.h"
#include "services/video_ad_manager.h"
#include "tests/peers/web_peer/web_peer.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

struct VideoLobbyTest : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    AdvertNetwork network;
    std::unique_ptr<WebPeer> peer;
    WebApiConnection* web = nullptr;
    VideoAdManager* videos = nullptr;
    LobbyManager* lobby = nullptr;

    // The connection to the peer, with player "me" whose game data offers `placements`, each paying `value`,
    // and holds no counters yet.
    void OpenConnection(std::initializer_list<QuendraService::VideoAdType> placements, float value) {
        auto started = WebPeer::Start();
        ASSERT_TRUE(started) << started.Error();
        peer = std::move(started.Value());
        ServiceLocator::Provide(&network);
        WebApiConnection::IsOfflineModeEnabled = false;
        BuiltInLanguages::Install();
        UI::Canvas::SetScreenSize({1920, 1080});
        GameObject* host = GameObject::Create("WebConnection");
        web = host->AddComponent<WebApiConnection>();
        web->ApiHost = peer->BaseUrl() + "api/";
        videos = host->AddComponent<VideoAdManager>();
        videos->Initialize(web);
        web->VideoAdManager = Ref<VideoAdManager>(videos);
        web->PlayerData = std::make_shared<PlayerData>();
        auto me = std::make_shared<QuendraService::UserData>();
        me->UserId = "me";
        web->PlayerData->UserData = me;
        web->PlayerData->GameData = std::make_shared<QuendraService::GameData>();
        QuendraService::VideoAdsData ads;
        for (QuendraService::VideoAdType type : placements) {
            QuendraService::VideoAdData ad;
            ad.Type = type;
            ad.Value = value;
            ads.VideoAds.push_back(ad);
        }
        web->PlayerData->GameData->VideoAdsData = ads;
        web->PlayerData->GameData->UserVideoAdsData.emplace();
        QuendraIronSource::Instance()->Initialize("me");
        ASSERT_TRUE(network.IsRewardedVideoAvailable());
    }
    // The lobby scene over the connection, once it rests on its first panel.
    void BuildLobby() {
        lobby = LobbyScene::Build();
        Frames([&] { return lobby->CurrentPanel() != nullptr && !lobby->IsShowHideAnimationActive(); });
    }
    void TearDown() override {
        ServiceLocator::Withdraw(&network);
        QuendraIronSource::RewardedVideoAdRewarded.Clear();
        WebApiConnection::IsOfflineModeEnabled = false;
    }
    // Sets the placement's videos left today, adding its counter (cooled down now) when there is none.
    void Counter(QuendraService::VideoAdType type, int remaining) {
        for (auto& counter : *web->PlayerData->GameData->UserVideoAdsData)
            if (counter.AdType == type) {
                counter.CountRemaining = remaining;
                return;
            }
        QuendraService::UserVideoAdsData counter;
        counter.AdType = type;
        counter.CountRemaining = remaining;
        counter.CoolsDownAt = DateTime::UtcNow();
        web->PlayerData->GameData->UserVideoAdsData->push_back(counter);
    }
    // Frames until `done` holds; the peer answers from its own thread, so the limit is generous.
    void Frames(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void Settle() {
        Frames([&] { return !lobby->IsShowHideAnimationActive(); });
        for (int i = 0; i < 5; ++i) engine.Step(1.0 / 60.0);
    }
    void BackToMain() {
        while (lobby->CurrentPanel() && lobby->CurrentPanel()->PanelType != PanelType::Main) {
            lobby->Back();
            Settle();
        }
    }
};

} // namespace Quendra
