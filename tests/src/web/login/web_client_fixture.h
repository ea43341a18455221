#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/storage/settings_store.h"
#include "tests/server/service_process/service_process.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

// A fresh settings store, a running engine, the local game service in its own process, and a
// "WebConnection" pointed at it.
struct WebClientFixture : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    std::filesystem::path folder;
    std::unique_ptr<ServiceProcess> service;
    WebApiConnection* web = nullptr;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("quendra-client-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        SettingsStore::StartShared(folder / "client");
        WebApiConnection::IsOfflineModeEnabled = false;
        auto started = ServiceProcess::Start(folder / "service");
        ASSERT_TRUE(started) << started.Error();
        service = std::move(started.Value());
        web = MakeWebConnection();
    }
    void TearDown() override {
        service.reset();
        SettingsStore::StopShared();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // A web client as start-up makes it, with the service's addresses in place of the configured ones.
    WebApiConnection* MakeWebConnection() {
        auto* connection = GameObject::Create("WebConnection")->AddComponent<WebApiConnection>();
        connection->Initialize();
        PointAt(*connection, service->Host(), service->ContentHost());
        return connection;
    }
    static void PointAt(WebApiConnection& connection, const std::string& host, const std::string& contentHost) {
        connection.Host = host;
        connection.ApiHost = host + "api/";
        connection.SignalRHost = host + "signalr/";
        connection.CrossDomainHost = host + "crossdomain.xml";
        connection.ContentHost = contentHost;
    }

    // Frames of `dt` game seconds until `done` holds or 90 real seconds pass (generous: the service is another
    // process, which a loaded machine may keep waiting; only a wait that is going to fail reaches it).
    template <class F>
    bool StepUntil(F done, double dt = 1.0 / 60.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine.Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs `seconds` of game time in frames of `dt` (at most the engine's longest frame), letting
    // transfers finish between frames.
    void RunFor(double seconds, double dt = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            engine.Step(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool LoggedIn(WebApiConnection& connection) const {
        return connection.PlayerData && connection.PlayerData->GameData;
    }
};

} // namespace Quendra
